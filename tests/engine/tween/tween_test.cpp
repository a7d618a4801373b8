#include <gtest/gtest.h>

#include <vector>

#include "tween_test_support.h"

namespace {

using rq::Ease;
using rq::LoopType;
using rq::Tween;
using rqtest::kFrame;

class TweenTest : public rqtest::TweenFixture {
protected:
    float value = 0;
    Tween Linear(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, RunsFromTheValueReadAtStartToTheEndThenCompletesOnceAndIsKilled) {
    value = 2;
    int completed = 0;
    Tween t = Linear(4, 1).OnComplete([&] { ++completed; });
    Run(0.5f);
    EXPECT_NEAR(value, 3, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());  // auto-kill is the default
    Run(0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    [[maybe_unused]] Tween t = Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1);
    Run(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, DelayHoldsTheStartThenPlays) {
    value = 1;
    [[maybe_unused]] Tween t = Linear(2, 1).SetDelay(0.5f);
    Run(0.25f);
    value = 5;  // the start value is read when the delay is over, not when the tween is made
    Run(0.25f);
    Run(0.5f);
    EXPECT_NEAR(value, 5 + (2 - 5) * 0.5f, 1e-4f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at;        // seconds after the start, 1 s per loop, linear 0 -> 1
    float expected;  // value then
    int stepsBy;     // step-complete callbacks by then
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowTheirKind) {
    const LoopCase& c = GetParam();
    int steps = 0;
    [[maybe_unused]] Tween t = Linear(1, 1).SetLoops(c.loops, c.type).SetAutoKill(false).OnStepComplete([&] { ++steps; });
    Run(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f);
    EXPECT_EQ(steps, c.stepsBy);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenLoops,
    ::testing::Values(LoopCase{"RestartMidSecondLoop", 3, LoopType::Restart, 1.25f, 0.25f, 1},
                      LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 1.25f, 0.75f, 1},
                      LoopCase{"YoyoEvenCountEndsAtStart", 2, LoopType::Yoyo, 3.0f, 0.0f, 2},
                      LoopCase{"YoyoOddCountEndsAtEnd", 3, LoopType::Yoyo, 4.0f, 1.0f, 3},
                      LoopCase{"IncrementalAddsTheChange", 3, LoopType::Incremental, 1.5f, 1.5f, 1},
                      LoopCase{"IncrementalEndsAtLoopsTimesChange", 3, LoopType::Incremental, 4.0f, 3.0f, 3},
                      LoopCase{"ForeverYoyoKeepsGoing", -1, LoopType::Yoyo, 7.5f, 0.5f, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, YoyoMirrorsTheEasingCurve) {
    // Going back the curve is played in reverse, so the value retraces the same points.
    [[maybe_unused]] Tween t = Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1)
                  .SetEase(Ease::InQuad)
                  .SetLoops(2, LoopType::Yoyo);
    Run(0.25f);
    float outward = value;
    Run(1.5f);  // 1.75 s: a quarter second before the end of the way back
    EXPECT_NEAR(value, outward, 1e-4f);
    EXPECT_NEAR(outward, 0.0625f, 1e-4f);
}

TEST_F(TweenTest, ForeverLoopsNeverComplete) {
    bool completed = false;
    Tween t = Linear(1, 0.5f).SetLoops(-1).OnComplete([&] { completed = true; });
    Run(10);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsActive());
    t.Complete();  // nothing to complete for endless loops
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, PlayBackwardsFromTheMiddleReturnsToTheStartAndRaisesRewind) {
    int rewound = 0, completed = 0;
    Tween t = Linear(1, 1).OnRewind([&] { ++rewound; }).OnComplete([&] { ++completed; });
    Run(0.5f);
    t.PlayBackwards();
    Run(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    EXPECT_TRUE(t.IsBackwards());
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(rewound, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());  // reaching the start is no completion: nothing auto-kills it
    t.PlayBackwards();          // already at the start: no second rewind
    Run(0.25f);
    EXPECT_EQ(rewound, 1);
    t.PlayForward();
    Run(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartIncludesTheDelayUnlessToldOtherwise) {
    Tween t = Linear(1, 1).SetDelay(0.5f).SetAutoKill(false);
    Run(1.5f);
    ASSERT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);  // back at the start at once
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0);  // waiting out the delay again
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Restart(false);
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, RewindRaisesRewindOnlyWhenItMoves) {
    int rewound = 0;
    Tween t = Linear(1, 1).SetAutoKill(false).OnRewind([&] { ++rewound; });
    Run(0.5f);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(rewound, 1);
    t.Rewind();
    EXPECT_EQ(rewound, 1);
}

TEST_F(TweenTest, CompleteAndGotoJumpWithoutPlaying) {
    int completed = 0;
    Tween t = Linear(10, 2).SetAutoKill(false).OnComplete([&] { ++completed; });
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Goto(1, true);
    Run(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, OwnTimeScaleMultipliesTheGlobalOne) {
    [[maybe_unused]] Tween t = Linear(1, 1).SetTimeScale(2);
    Run(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    rq::Time::SetTimeScale(0.5f);
    Run(0.25f);  // 0.125 s of game time, twice as fast
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0;
    [[maybe_unused]] Tween a = Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1).SetEase(Ease::Linear);
    [[maybe_unused]] Tween b = Linear(1, 1).SetUpdate(true);
    int calls = 0;
    [[maybe_unused]] Tween c = Tween::DelayedCall(0.5f, [&] { ++calls; }, true);
    [[maybe_unused]] Tween d = Tween::DelayedCall(0.5f, [&] { ++calls; });
    rq::Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 1);  // the real-time call only
    rq::Time::SetTimeScale(1);
    Run(0.5f);
    EXPECT_EQ(calls, 2);
}

// Records, in the physics slot of the fixed step, the value the tween has at that moment.
struct PhysicsProbe : rq::EngineSystem {
    rq::Transform* watched = nullptr;
    std::vector<float> seen;
    void FixedStep(float) override { seen.push_back(watched->localPosition().x); }
};

TEST_F(TweenTest, FixedStepTweensMoveInEachFixedStepBeforePhysics) {
    rq::Transform* tf = MakeTransform();
    PhysicsProbe probe;
    probe.watched = tf;
    engine.AddSystem(&probe, 100);
    // 60 fixed steps per second: 1 unit in 1 s moves 1/60 per step.
    [[maybe_unused]] Tween t = rq::Tweens::LocalMoveX(tf, 1, 1).SetEase(Ease::Linear).SetUpdate(rq::UpdateType::Fixed);
    engine.RunFrame(1.0f / 120.0f);  // no fixed step yet
    EXPECT_FLOAT_EQ(tf->localPosition().x, 0);
    engine.RunFrame(1.0f / 120.0f);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_NEAR(probe.seen[0], 1.0f / 60.0f, 1e-5f);  // already moved when physics runs
    rq::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(tf->localPosition().x, 1.0f / 60.0f, 1e-5f);  // frozen with the fixed steps
    rq::Time::SetTimeScale(1);
    for (int i = 0; i < 70; ++i) engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(tf->localPosition().x, 1);
    engine.RemoveSystem(&probe);
}

TEST_F(TweenTest, ManualTweensMoveOnlyWhenAskedAndLateOnesAfterTheUpdates) {
    [[maybe_unused]] Tween t = Linear(1, 1).SetUpdate(rq::UpdateType::Manual);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0);
    rq::TweenSystem::Get().ManualUpdate(0.25f, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    float late = 0;
    [[maybe_unused]] Tween l = Tween::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1)
                  .SetEase(Ease::Linear)
                  .SetUpdate(rq::UpdateType::Late);
    Run(0.5f);
    EXPECT_NEAR(late, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DestroyingTheTargetStopsTheTweenWithoutTouchingIt) {
    rq::Transform* tf = MakeTransform();
    int completed = 0, killed = 0;
    Tween t = rq::Tweens::Move(tf, {5, 0, 0}, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Run(0.5f);
    rq::Destroy(tf->gameObject());
    // The object's memory goes at the end of this frame; the tween must not write to it any more
    // (the address sanitizer would catch it).
    Run(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillingThroughAStaleHandleIsHarmless) {
    Tween old = Linear(1, 0.25f);
    Run(0.5f);  // completed and auto-killed: its slot is free again
    ASSERT_FALSE(old.IsActive());
    float other = 0;
    Tween fresh = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1).SetEase(Ease::Linear);
    ASSERT_EQ(fresh.id().index, old.id().index);  // the pool reuses the slot...
    old.Kill();
    old.Complete();
    old.Pause();
    Run(0.5f);
    EXPECT_TRUE(fresh.IsActive());  // ...and the old handle cannot reach the new tenant
    EXPECT_NEAR(other, 0.5f, 1e-4f);
}

struct Owner : rq::Component {};

TEST_F(TweenTest, LinkedTweensDieWithTheirOwnerComponent) {
    rq::GameObject* go = rq::GameObject::Create("Owner");
    Owner* owner = go->AddComponent<Owner>();
    Tween t = Linear(1, 1).SetLink(owner);
    Tween call = Tween::DelayedCall(0.5f, [&] { value = -1; }).SetLink(owner);
    Run(0.25f);
    rq::Destroy(owner);  // the object stays
    Run(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_NEAR(value, 0.25f, 1e-4f);  // left where it was, and the delayed call never ran
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOnIt) {
    rq::Transform* tf = MakeTransform();
    Tween a = rq::Tweens::LocalMoveX(tf, 3, 1);
    Tween b = rq::Tweens::Scale(tf, 2, 1);
    Tween other = Linear(1, 1);
    EXPECT_EQ(rq::Tweens::Kill(tf->gameObject(), true), 2);
    EXPECT_FLOAT_EQ(tf->localPosition().x, 3);  // completed on the way out
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetAndStartValueCanBeGiven) {
    value = 3;
    [[maybe_unused]] Tween r = Linear(2, 1).SetRelative();
    Run(1);
    EXPECT_FLOAT_EQ(value, 5);
    [[maybe_unused]] Tween s = Linear(10, 1).SetStartValue(0.0f);
    Run(0.5f);
    EXPECT_NEAR(value, 5, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
    int updates = 0;
    Tween t;
    t = Linear(1, 1).OnUpdate([&] {
        if (++updates == 3) t.Kill();
    });
    Run(0.5f);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t.IsActive());

    int loops = 0;
    Tween r;
    r = Linear(1, 0.25f).SetAutoKill(false).OnComplete([&] {
        if (++loops < 3) r.Restart();
    });
    Run(1);
    EXPECT_EQ(loops, 3);
}

TEST_F(TweenTest, CallbacksThatCreateTweensDoNotDisturbThePass) {
    std::vector<Tween> made;
    int done = 0;
    [[maybe_unused]] Tween t = Linear(1, 0.25f).OnComplete([&] {
        for (int i = 0; i < 2000; ++i)  // grows the pool while it is being walked
            made.push_back(Tween::DelayedCall(0.25f, [&] { ++done; }));
    });
    Run(0.25f);
    EXPECT_EQ(done, 0);
    Run(0.25f);
    EXPECT_EQ(done, 2000);
}

}  // namespace
