#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_test_support.h"

namespace {

using rq::Ease;
using rq::LoopType;
using rq::Sequence;
using rq::Tween;

class SequenceTest : public rqtest::TweenFixture {
protected:
    float a = 0, b = 0;
    Tween Lin(float& v, float end, float duration) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
};

// The wall cannon's firing pattern: a value above 0 waits that long, 0 or less fires (recoil, a
// 0.2 s pause, the shot). 1, 0, 0.3, 0 gives shots 1.2 s and 1.7 s into each 1.7 s loop.
TEST_F(SequenceTest, WallCannonPatternFiresAtItsTimesInEveryLoop) {
    const std::vector<float> values = {1, 0, 0.3f, 0};
    std::vector<double> shots;
    int recoils = 0;
    Sequence s = Sequence::Create();
    for (float v : values) {
        if (v > 0) {
            s.AppendInterval(v);
            continue;
        }
        s.AppendCallback([&] { ++recoils; });
        s.AppendInterval(0.2f);
        s.AppendCallback([&] { shots.push_back(rq::Time::time()); });
    }
    s.SetLoops(-1).SetAutoKill(false).SetDelay(0.5f);
    s.Restart();
    EXPECT_FLOAT_EQ(s.Duration(false), 1.7f);
    Run(0.5f + 3.5f, 1.0f / 60.0f);
    const std::vector<double> expected = {1.2, 1.7, 2.9, 3.4};
    ASSERT_EQ(shots.size(), expected.size());
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - 0.5, expected[i], 1.0 / 60.0 + 1e-6) << i;
    EXPECT_EQ(recoils, 4);
}

TEST_F(SequenceTest, JoinStartsWithThePreviousItemAndInsertAtItsTime) {
    float c = 0, d = 0;
    Sequence s = Sequence::Create();
    s.AppendInterval(0.5f)           // 0 .. 0.5
        .Append(Lin(a, 1, 1))       // 0.5 .. 1.5
        .Join(Lin(b, 1, 0.5f))      // 0.5 .. 1.0, with the item before it
        .Insert(0.25f, Lin(c, 1, 0.5f))
        .AppendInterval(0.25f)      // 1.5 .. 1.75
        .Join(Lin(d, 1, 0.25f));    // 1.5 .. 1.75, with the interval
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Run(0.25f);
    EXPECT_NEAR(a, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c, 1);
    Run(0.75f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(d, 0);
    Run(0.125f);
    EXPECT_NEAR(d, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, AppendedMovesOfOneTargetChainAndUnwindBackwards) {
    rq::Transform* tf = MakeTransform();
    int rewound = 0;
    Sequence s = Sequence::Create()
                     .Append(rq::Tweens::LocalMoveX(tf, 1, 1).SetEase(Ease::Linear))
                     .Append(rq::Tweens::LocalMoveX(tf, 3, 1).SetEase(Ease::Linear))
                     .SetAutoKill(false)
                     .OnRewind([&] { ++rewound; });
    Run(1.5f);
    EXPECT_NEAR(tf->localPosition().x, 2, 1e-4f);  // the second move started from the first's end
    Run(0.5f);
    EXPECT_FLOAT_EQ(tf->localPosition().x, 3);
    s.PlayBackwards();
    Run(1.5f);
    EXPECT_NEAR(tf->localPosition().x, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(tf->localPosition().x, 0);
    EXPECT_EQ(rewound, 1);
}

TEST_F(SequenceTest, OwnTimeScaleSpeedsUpTheWholeTimeline) {
    std::vector<double> at;
    Sequence s = Sequence::Create()
                     .Append(Lin(a, 1, 0.5f))
                     .AppendCallback([&] { at.push_back(rq::Time::time()); })
                     .Append(Lin(b, 1, 0.5f))
                     .SetTimeScale(2);
    Run(0.25f);
    EXPECT_FLOAT_EQ(a, 1);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 0.25, 1e-6);
    rq::Time::SetTimeScale(0.5f);  // multiplies: the second half takes 0.5 s of real time
    Run(0.25f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Run(0.25f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayTheCallbacksAtTimeZeroAndYoyoPlaysBackAndForth) {
    int starts = 0;
    [[maybe_unused]] Sequence r = Sequence::Create().AppendCallback([&] { ++starts; }).Append(Lin(a, 1, 0.5f)).SetLoops(3);
    Run(2);
    EXPECT_EQ(starts, 3);
    EXPECT_FLOAT_EQ(a, 1);

    [[maybe_unused]] Sequence y = Sequence::Create().Append(Lin(b, 1, 1)).SetLoops(-1, LoopType::Yoyo);
    Run(1.5f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Run(0.25f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);  // on its way out again
}

TEST_F(SequenceTest, EaseOfASequenceSpansTheWholePath) {
    [[maybe_unused]] Sequence s = Sequence::Create().Append(Lin(a, 1, 1)).Append(Lin(a, 2, 1)).SetEase(Ease::InQuad);
    Run(1);  // half of the timeline, eased: a quarter of the way
    EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, RestartPutsStepsWithKnownStartsBackToTheBeginning) {
    // The declarative sequences build each step from the state the step before left, and set the
    // object to the step's end at once; restarting must bring back the state before the first step.
    rq::Transform* tf = MakeTransform();
    Sequence s = Sequence::Create();
    s.Append(rq::Tweens::LocalMoveX(tf, 1, 1).SetStartValue(0.0f).SetEase(Ease::Linear));
    tf->SetLocalPosition({1, 0, 0});
    s.Append(rq::Tweens::Scale(tf, 2, 1).SetStartValue(rq::Vector3(1, 1, 1)).SetEase(Ease::Linear));
    tf->SetLocalScale({2, 2, 2});
    s.SetAutoKill(false).Restart();
    s.Pause();
    EXPECT_FLOAT_EQ(tf->localPosition().x, 0);
    EXPECT_FLOAT_EQ(tf->localScale().x, 1);
    s.Play();
    Run(1.5f);
    EXPECT_FLOAT_EQ(tf->localPosition().x, 1);
    EXPECT_NEAR(tf->localScale().x, 1.5f, 1e-4f);
}

TEST_F(SequenceTest, ADestroyedTargetInsideASequenceIsLeftAloneWhileTheRestPlays) {
    rq::Transform* tf = MakeTransform();
    bool finished = false;
    Sequence s = Sequence::Create()
                     .Append(rq::Tweens::LocalMoveX(tf, 5, 1))
                     .Join(Lin(a, 1, 1))
                     .OnComplete([&] { finished = true; });
    Run(0.5f);
    rq::Destroy(tf->gameObject());
    Run(1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItHoldsAndTheHoldingIsFinal) {
    Tween child = Lin(a, 1, 1);
    Tween inner = Lin(b, 1, 1);
    Sequence nested = Sequence::Create().Append(inner);
    Sequence s = Sequence::Create().Append(child).Append(nested);
    child.Kill();  // nested tweens belong to their sequence
    EXPECT_TRUE(child.IsActive());
    Run(1.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    s.Append(Lin(a, 0, 1));  // too late: the sequence has started
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, ClosingByPlayingTheOpeningBackwardsAtADifferentSpeed) {
    // A popup opens over 0.5 s, and closes by replaying its opening backwards twice as fast.
    rq::Transform* tf = MakeTransform();
    int shown = 0, closed = 0;
    Sequence s = Sequence::Create()
                     .Join(rq::Tweens::Scale(tf, 1, 0.5f).SetStartValue(rq::Vector3(0, 0, 0)))
                     .SetAutoKill(false)
                     .SetUpdate(true)
                     .OnComplete([&] { ++shown; })
                     .OnRewind([&] { ++closed; });
    rq::Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(tf->localScale().x, 1);
    s.SetTimeScale(2);
    s.PlayBackwards();
    Run(0.125f);
    EXPECT_EQ(closed, 0);
    Run(0.125f);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(tf->localScale().x, 0);
}

TEST_F(SequenceTest, CompleteWithCallbacksFiresThePassedOnes) {
    int fired = 0;
    Sequence quiet = Sequence::Create().AppendInterval(1).AppendCallback([&] { ++fired; }).Append(Lin(a, 1, 1));
    quiet.Complete();
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(a, 1);
    Sequence loud = Sequence::Create().AppendInterval(1).AppendCallback([&] { ++fired; });
    loud.Complete(true);
    EXPECT_EQ(fired, 1);
}

}  // namespace

namespace {

// A sequence built again after another one went reuses a slot whose item list has room, so
// building the same animation again allocates nothing; plain tweens made in between (a fade, a
// delayed call) do not take that slot from it.
TEST_F(SequenceTest, ANewSequenceTakesTheRoomAnEarlierOneLeft) {
    rq::Transform* t = MakeTransform();
    auto build = [&] {
        rq::Sequence s = rq::Sequence::Create();
        for (int i = 0; i < 6; ++i) s.Append(rq::Tweens::LocalMoveX(t, float(i), 0.1f));
        return s;
    };
    rq::Sequence first = build();
    first.Kill();
    Run(rqtest::kFrame);  // the slots are recycled once the pass is over
    rq::Tween between = rq::Tween::DelayedCall(1, [] {});
    rq::Sequence second = rq::Sequence::Create();
    ASSERT_TRUE(second.IsActive());
    EXPECT_GE(rq::TweenSystem::Get().Resolve(second.id())->items.capacity(), 6u);
    EXPECT_TRUE(between.IsActive());
}

}  // namespace
