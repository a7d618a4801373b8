/*
 * Tests timed step sequences that move, turn, scale and recolour objects or call into components.
 * The fixture builds a fresh UI world with 2D physics and a captured log, and the tests take their
 * sequences from content templates or from a single move step built in code. Time passes only when
 * a test runs frames, so a value is read at a known moment of the timeline. Time scale and log
 * sink are shared beyond the fixture, so teardown puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/ui/AutoSequence.h"
#include "framework/ui/AutoStepTweens.h"

using PFramework::AutoSequence;
using PFramework::AutoStepTransform;
using PFramework::AutoStepTween;

namespace SeqTest {
// Target of the callback steps' event lists.
class Counter : public rq::Component {
public:
    // Makes Hit known to reflection by name, because the event lists name their target method in
    // content data and not in C++.
    static void Reflect(rq::TypeBuilder<Counter>& t) { t.Method("Hit", &Counter::Hit); }
    void Hit(int v) {
        total += v;
        ++calls;
    }
    // Both are needed to tell mistakes apart: Hit(10) and Hit(1) give a total of 11 in 2 calls,
    // while a single Hit(11) would give the same total in 1.
    int total = 0, calls = 0;
};
}  // namespace SeqTest
RQ_COMPONENT(SeqTest::Counter, rq::Component)

namespace {

// At 64 frames a second, 0.25 s is exactly 16 frames, so no rounding error builds up in the summed
// time.
constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: durations end on frame boundaries

class AutoSequences : public ::testing::Test {
protected:
    void SetUp() override {
        // The world has to exist first, since installing physics below needs its engine.
        w = std::make_unique<uitest::UiWorld>();
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::Physics2D::Install(*w->engine, rq::PhysicsSettings{});
        // The sink captures this fixture, so it must not outlive it; TearDown takes it out before
        // anything else.
        rq::Log::SetSink([this](rq::LogLevel, const std::string& m) { logs.push_back(m); });
    }
    void TearDown() override {
        rq::Log::SetSink({});
        // The scale is global and some tests end while it is 0, which would freeze the scaled
        // sequences of the next test.
        rq::Time::SetTimeScale(1);
        // The world goes before physics is uninstalled, the reverse of the order in SetUp.
        w.reset();
        rq::Physics2D::Uninstall();
    }
    // Rounds to whole frames: 0.5 s is exactly 32, but 0.6 s is 38.4 and runs as 38, or 0.59375 s.
    // A time at which a moving value is checked should therefore be a multiple of 1/64 s.
    void Seconds(float s) { w->Frame(static_cast<int>(std::lround(s / kFrame)), kFrame); }
    static rq::GameObject* Spawn(const std::string& name) {
        return rq::Instantiate(rq::ContentLoader::LoadTemplate("AutoSequence/" + name));
    }
    static AutoSequence* SeqOf(rq::GameObject* g) { return g->GetComponentInChildren<AutoSequence>(); }
    // A bare object whose sequence moves it along x by `dx` in `duration` seconds.
    static AutoSequence* Mover(float dx, float duration) {
        // Adding the step after the component works because the sequence builds its tween later,
        // on the first Tween() call or in its first frame. Until then a test can still set delay,
        // loops and flags on the result. The ease stays at the steps' linear default, so x is dx *
        // t / duration.
        auto* seq = rq::GameObject::Create("Mover")->AddComponent<AutoSequence>();
        auto step = std::make_unique<AutoStepTransform>();
        step->_end = {dx, 0, 0};
        step->_duration = duration;
        seq->_steps.push_back(std::move(step));
        return seq;
    }
    static float X(const AutoSequence* s) { return s->transform()->localPosition().x; }
    // Compares directions instead of Euler angles, so 0 and 360 degrees count as equal. A quarter
    // turn about z gives (0, 1, 0).
    static rq::Vector3 Facing(const rq::Transform* t) { return t->localRotation() * rq::Vector3::right(); }

    std::unique_ptr<uitest::UiWorld> w;
    std::vector<std::string> logs;
};

// Checks each axis on its own, so a failure shows which component is off.
void ExpectNear(rq::Vector3 got, rq::Vector3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// Reads the template without spawning it, so the fields are seen as loaded and nothing plays.
// Steps are fetched by index, which ties the test to their order in the content; each cast shows
// that the type name produced the right class.
TEST_F(AutoSequences, ContentNamesEveryStepKindAndItsFields) {
    const rq::GameObject* tmpl = rq::ContentLoader::LoadTemplate("AutoSequence/AllSteps");
    auto* seq = tmpl->GetComponent<AutoSequence>();
    // ASSERT and not EXPECT, because the lines below follow the pointer.
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->_loopTime, 2);
    EXPECT_EQ(seq->_loopType, rq::LoopType::Yoyo);
    EXPECT_FLOAT_EQ(seq->_delay, 0.25f);
    EXPECT_EQ(seq->_updateType, rq::UpdateType::Late);
    EXPECT_TRUE(seq->_ignoreTimeScale);
    EXPECT_FALSE(seq->_autoKill);
    ASSERT_EQ(seq->Steps().size(), 6u);
    auto& steps = seq->Steps();
    auto* rot = dynamic_cast<AutoStepTransform*>(steps[0].get());
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->_type, AutoStepTransform::Type::Rotation);
    EXPECT_TRUE(rot->_persist);
    EXPECT_EQ(rot->_ease, rq::Ease::OutBack);
    EXPECT_EQ(rot->_loopTime, 3);
    EXPECT_EQ(rot->_loopType, rq::LoopType::Incremental);
    EXPECT_EQ(rot->_joinType, AutoStepTween::JoinType::Insert);
    EXPECT_FLOAT_EQ(rot->_insertTime, 0.75f);
    EXPECT_FLOAT_EQ(dynamic_cast<PFramework::AutoStepInterval*>(steps[1].get())->_interval, 0.2f);
    auto* cb = dynamic_cast<PFramework::AutoStepCallback*>(steps[2].get());
    ASSERT_NE(cb, nullptr);
    EXPECT_TRUE(cb->_insert);
    EXPECT_EQ(cb->_event.size(), 1u);
    auto* rect = dynamic_cast<PFramework::AutoStepUIRect*>(steps[3].get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->_ease, rq::Ease::Linear);  // the steps' own default, not the tweens' OutQuad
    auto* color = dynamic_cast<PFramework::AutoStepGraphicColor*>(steps[4].get());
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->_joinType, AutoStepTween::JoinType::Join);  // by number
    // The tolerance is tight enough to tell 128/255, about 0.502, from a plain 0.5.
    EXPECT_NEAR(color->_color.a, 128.0f / 255.0f, 1e-3f);
    auto* body = dynamic_cast<PFramework::AutoStepPhysicsBody*>(steps[5].get());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->_type, PFramework::AutoStepPhysicsBody::Type::Rotation);
}

// Each copy's callback must raise its own counter by 7. Callbacks still bound to the template
// would leave both copies at 0, and two bound to the same copy would give 14 and 0.
TEST_F(AutoSequences, ACopyKeepsItsStepsAndItsCallbacksCallTheCopy) {
    rq::GameObject* a = Spawn("AllSteps");
    rq::GameObject* b = Spawn("AllSteps");
    ASSERT_EQ(SeqOf(a)->Steps().size(), 6u);
    EXPECT_NE(dynamic_cast<PFramework::AutoStepCallback*>(SeqOf(a)->Steps()[2].get()), nullptr);
    rq::Time::SetTimeScale(0);  // this one runs on real time
    Seconds(0.5f);               // past the 0.25 s delay and the callback at 0.1 s
    EXPECT_EQ(a->GetComponentInChildren<SeqTest::Counter>()->total, 7);
    EXPECT_EQ(b->GetComponentInChildren<SeqTest::Counter>()->total, 7);
    const rq::GameObject* tmpl = rq::ContentLoader::LoadTemplate("AutoSequence/AllSteps");
    EXPECT_EQ(tmpl->GetComponentInChildren<SeqTest::Counter>(true)->calls, 0);
    // The body step found no rigid body: said once, and skipped.
    int said = 0;
    // The bool adds 1 for a message that holds both texts, so unrelated log lines do not count.
    for (auto& m : logs) said += m.find("no rigid body") != std::string::npos && m.find("AllSteps") != std::string::npos;
    EXPECT_EQ(said, 2);  // one per copy
}

// Wraps each broken step in an otherwise valid object description, built in memory. The error must
// name the source, the _steps field and the reason, so that a content author can find the spot. A
// load that succeeds is itself a failure.
TEST_F(AutoSequences, BadStepsFailLoudlyWithTheirPath) {
    struct Case {
        const char* step;
        const char* says;
    };
    const Case cases[] = {
        {R"({"$type": "PFramework.AutoStepNope"})", "unknown type"},
        {R"({"_interval": 1})", "missing \"$type\""},
        {R"({"$type": "rq.Image"})", "is not a kind of"},
        {R"({"$type": "PFramework.AutoStepTransform", "_type": "Sideways"})", "unknown value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        rq::Json component = rq::Json::object();
        component["type"] = "PFramework.AutoSequence";
        component["_steps"] = rq::Json::array({rq::Json::parse(c.step)});
        rq::Json entry = rq::Json::object();
        entry["name"] = "Bad";
        entry["components"] = rq::Json::array({component});
        try {
            // The second argument is the source name that has to come back in the error text.
            rq::ContentLoader::BuildDetached(entry, "inline.json");
            ADD_FAILURE() << "loaded";
        } catch (const rq::ContentError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("inline.json"), std::string::npos) << m;
            EXPECT_NE(m.find("_steps"), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
}

// The object starts at x = 10, so relative moves add to that: 10.5 halfway through the first, 11
// at its end. The turn spans 0.5 to 1.5 s, so at 0.75 s it is a quarter done (90 degrees, facing
// +y) and at 1.25 s three quarters done (270 degrees, facing -y).
TEST_F(AutoSequences, RelativeStepsChainJoinRunsAlongsideAndInsertStartsAtItsTime) {
    rq::GameObject* g = Spawn("Moves");
    rq::Transform* t = g->transform();
    struct Sample {
        float at;
        rq::Vector3 position, scale, facing;
    };
    // Move +x over [0,1], then +y over [1,2]; scale to 2 joined with the second move; a relative
    // full turn inserted over [0.5,1.5].
    const Sample samples[] = {
        {0.5f, {10.5f, 0, 0}, {1, 1, 1}, {1, 0, 0}},
        {0.75f, {10.75f, 0, 0}, {1, 1, 1}, {0, 1, 0}},
        {1.25f, {11, 0.25f, 0}, {1.25f, 1.25f, 1}, {0, -1, 0}},
        {1.5f, {11, 0.5f, 0}, {1.5f, 1.5f, 1}, {1, 0, 0}},
        {2.5f, {11, 1, 0}, {2, 2, 1}, {1, 0, 0}},
    };
    float now = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Sample times are absolute, so only the gap is run: from 0.75 to 1.25 s is 32 frames. The
        // samples must stay in ascending order.
        Seconds(s.at - now);
        now = s.at;
        ExpectNear(t->localPosition(), s.position);
        ExpectNear(t->localScale(), s.scale);
        ExpectNear(Facing(t), s.facing);
    }
    // Auto-kill: the finished sequence is gone.
    EXPECT_FALSE(SeqOf(g)->Tween().IsActive());
}

// The timeline is a 0.5 s delay, a 1 s interval, the instant step to x = 5, then a move along y.
// At 2 s the move has run for 0.5 s and stands at y = 1.
TEST_F(AutoSequences, InstantStepSetsItsValueAtItsPlaceWhateverItsJoinKind) {
    rq::GameObject* g = Spawn("Instant");
    AutoSequence* seq = SeqOf(g);
    rq::Tween tween = seq->Tween();
    // Building leaves the object where it was, not at the steps' targets.
    ExpectNear(g->transform()->localPosition(), {0, 0, 0});
    // Tween() builds the sequence but does not start it; that takes Play().
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Seconds(0.5f);  // the delay
    ExpectNear(g->transform()->localPosition(), {0, 0, 0});
    Seconds(0.5f);  // halfway through the interval: the instant step has not happened yet
    ExpectNear(g->transform()->localPosition(), {0, 0, 0});
    Seconds(1);  // the move after it starts from the instant step's value
    ExpectNear(g->transform()->localPosition(), {5, 1, 0});
    // Runs 38 frames, which brings the total to about 2.59 s, just past the end of the move at 2.5
    // s.
    Seconds(0.6f);
    ExpectNear(g->transform()->localPosition(), {5, 2, 0});
}

// Pausing at 0.25 s must keep the used part of the delay: after Play() another 0.25 s of waiting
// is left, and 0.5 s later the one-second move is at x = 0.5.
TEST_F(AutoSequences, DelayWaitsBeforePlayingAndOneHandleControlsDelayAndSequence) {
    AutoSequence* seq = Mover(1, 1);
    seq->_delay = 0.5f;
    seq->_playOnAwake = true;
    // Keeps the finished tween alive, so the same handle is still active for the restart below.
    seq->_autoKill = false;
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(X(seq), 0);
    seq->Tween().Pause();  // during the delay
    Seconds(1);
    EXPECT_FLOAT_EQ(X(seq), 0);
    seq->Tween().Play();
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(X(seq), 0);  // the rest of the delay
    Seconds(0.5f);
    EXPECT_NEAR(X(seq), 0.5f, 1e-4f);
    Seconds(1);
    EXPECT_NEAR(X(seq), 1, 1e-4f);
    // Not auto-killed: a restart replays from the start, delay included.
    ASSERT_TRUE(seq->Tween().IsActive());
    seq->Restart();
    EXPECT_NEAR(X(seq), 0, 1e-4f);
    Seconds(0.25f);
    EXPECT_NEAR(X(seq), 0, 1e-4f);
    // 0.75 s after the restart, less the 0.5 s delay, leaves 0.25 s of movement.
    Seconds(0.5f);
    EXPECT_NEAR(X(seq), 0.25f, 1e-4f);
}

TEST_F(AutoSequences, YoyoForeverPlaysBackAndForth) {
    AutoSequence* seq = Mover(1, 1);
    // -1 means loop without end.
    seq->_loopTime = -1;
    seq->_loopType = rq::LoopType::Yoyo;
    seq->Tween().Play();
    // Odd legs run backwards. At 1.25 s the second leg has gone back 0.25 from 1, giving 0.75. At
    // 9.75 s nine legs are done and the tenth, a backward one, is at 1 - 0.75 = 0.25; at 10.5 s
    // the eleventh runs forward again and is at 0.5.
    const std::pair<float, float> samples[] = {{0.75f, 0.75f}, {1.25f, 0.75f}, {1.75f, 0.25f}, {2.25f, 0.25f},
                                               {9.75f, 0.25f}, {10.5f, 0.5f}};
    float now = 0;
    for (auto [at, x] : samples) {
        SCOPED_TRACE(at);
        Seconds(at - now);
        now = at;
        EXPECT_NEAR(X(seq), x, 1e-4f);
    }
    EXPECT_TRUE(seq->Tween().IsPlaying());
}

TEST_F(AutoSequences, WhileTheGameIsPausedOnlyRealTimeSequencesPlay) {
    for (bool realTime : {true, false}) {
        SCOPED_TRACE(realTime);
        AutoSequence* seq = Mover(1, 1);
        seq->_ignoreTimeScale = realTime;
        seq->_delay = 0.25f;
        seq->_playOnAwake = true;
        rq::Time::SetTimeScale(0);
        // On real time, 0.75 s less the 0.25 s delay is half of the move. The scaled sequence does
        // not even get through its delay.
        Seconds(0.75f);
        EXPECT_NEAR(X(seq), realTime ? 0.5f : 0.0f, 1e-4f);
        rq::Time::SetTimeScale(1);
        rq::Destroy(seq->gameObject());
        w->Frame();
    }
}

TEST_F(AutoSequences, CallbackStepsInvokeTheirEventListsOncePerLoop) {
    for (int loops : {1, 2}) {
        SCOPED_TRACE(loops);
        rq::GameObject* g = Spawn("Callbacks");
        SeqOf(g)->_loopTime = loops;  // before it builds in its first frame
        auto* counter = g->GetComponentInChildren<SeqTest::Counter>();
        Seconds(0.125f);
        EXPECT_EQ(counter->calls, 0);  // nothing while building or before its time
        Seconds(0.25f);
        EXPECT_EQ(counter->total, 10);  // the inserted one at 0.25 s, before the appended one
        Seconds(2);
        EXPECT_EQ(counter->calls, 2 * loops);
        // One loop adds 10 and 1 in two calls, so two loops must give 22 in four.
        EXPECT_EQ(counter->total, 11 * loops);
    }
}

// A loop of zero length could repeat without end inside a single frame, so an endless loop count
// must not be taken literally here.
TEST_F(AutoSequences, AnInstantSequenceLoopingForeverRunsItsCallbacksOnce) {
    rq::GameObject* g = Spawn("CallbackOnly");
    Seconds(0.5f);
    EXPECT_EQ(g->GetComponent<SeqTest::Counter>()->calls, 1);
    // It has nothing left to play: it ends instead of idling forever.
    EXPECT_FALSE(SeqOf(g)->Tween().IsActive());
}

TEST_F(AutoSequences, UIRectMovesAnchoredPositionAndDepthAndColoursFollowEachOther) {
    rq::GameObject* canvas = w->MakeCanvas();
    rq::GameObject* g = rq::Instantiate(rq::ContentLoader::LoadTemplate("AutoSequence/Panel"), canvas->transform());
    auto* rect = g->GetComponent<rq::RectTransform>();
    auto* image = g->GetComponent<rq::Image>();
    Seconds(0.5f);
    EXPECT_NEAR(rect->anchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 25, 1e-3f);
    EXPECT_NEAR(g->transform()->localPosition().z, 2, 1e-3f);
    Seconds(2);
    // The second colour starts from the first one's end (red), not from the white at building.
    rq::Color c = image->color();
    // Halfway from red (1, 0, 0, 1) to the target (0, 0, 1, 0) is (0.5, 0, 0.5, 0.5). A start from
    // white would leave green at 0.5, so the green check is the one that tells them apart.
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.g, 0.0f, 1e-3f);
    EXPECT_NEAR(c.b, 0.5f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    Seconds(1);
    // No tolerance here: a finished step must land exactly on its target.
    EXPECT_EQ(image->color(), (rq::Color{0, 0, 1, 0}));
    EXPECT_NEAR(rect->anchoredPosition().y, 0, 1e-3f);
}

// The body sits under a turned parent, so the steps' local targets have to be converted to world
// space before they reach it. Positions are read from the body and not from the transform.
TEST_F(AutoSequences, PhysicsStepsMoveTheBodyThroughItsParentInTheFixedStep) {
    rq::GameObject* parent = Spawn("Platform");
    auto* body = parent->GetComponentInChildren<rq::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    AutoSequence* seq = SeqOf(parent);
    rq::Transform* platform = body->transform();
    (void)seq->Tween();
    // Building put the object at each target and back, so the body is not thrown anywhere.
    ExpectNear(platform->localPosition(), {1, 0, 0});
    ExpectNear(platform->localEulerAngles(), {0, 0, 0});
    seq->Tween().Play();
    Seconds(0.5f);
    // The parent turns local +x into world +y.
    EXPECT_NEAR(body->position().x, 3, 0.02f);
    // The body travels 2 units per second here, so a tolerance of 0.1 allows it to be 0.05 s
    // behind or ahead of the frame time, as it moves only in fixed steps.
    EXPECT_NEAR(body->position().y, 3, 0.1f);
    Seconds(0.75f);
    EXPECT_NEAR(body->position().y, 4, 0.02f);
    EXPECT_NEAR(body->rotation(), 90 + 30 * 0.5f, 3.0f);  // halfway through the turn
    Seconds(0.5f);
    // The instant step goes through the parent as well: local (3, 1) is world (2, 4).
    EXPECT_NEAR(body->position().x, 2, 0.02f);
    EXPECT_NEAR(body->position().y, 4, 0.02f);
    EXPECT_NEAR(body->rotation(), 120, 0.1f);
    // The game paused: fixed steps, and with them the body's sequence, stop.
    rq::Time::SetTimeScale(0);
    // Restarting must not move the body by itself. It stays at (2, 4) until fixed steps run again,
    // and 0.5 s after that it is back at (3, 3), as in the first run.
    seq->Restart();
    Seconds(0.5f);
    EXPECT_NEAR(body->position().x, 2, 0.02f);
    EXPECT_NEAR(body->position().y, 4, 0.02f);
    rq::Time::SetTimeScale(1);
    Seconds(0.5f);
    EXPECT_NEAR(body->position().x, 3, 0.02f);
    EXPECT_NEAR(body->position().y, 3, 0.1f);
}

TEST_F(AutoSequences, DestroyedMidwayStopsWithoutTouchingAnything) {
    // The tween system is shared, so the test compares with the count at its start instead of
    // assuming zero.
    size_t before = rq::TweenSystem::Get().activeCount();
    rq::GameObject* g = Spawn("Moves");
    Seconds(0.5f);
    EXPECT_GT(rq::TweenSystem::Get().activeCount(), before);
    rq::Destroy(g);
    Seconds(0.5f);
    EXPECT_EQ(rq::TweenSystem::Get().activeCount(), before);
}

// Needs no world, since the conversion only reads and writes the step's own fields. For the first
// case the distance to (3, 4, 0) is 5, and 5 units at speed 2 take 2.5 s.
TEST(AutoStepSpeed, DurationBySpeedTurnsASpeedIntoADuration) {
    struct Case {
        AutoStepTransform::Type type;
        rq::Vector3 end;
        float speed, duration;
    };
    const Case cases[] = {
        {AutoStepTransform::Type::Position, {3, 4, 0}, 2, 2.5f},
        {AutoStepTransform::Type::Position, {0, 0, 0}, 2, 2},    // no distance: left alone
        {AutoStepTransform::Type::Position, {3, 4, 0}, 0, 0},    // no speed: left alone
        {AutoStepTransform::Type::Rotation, {0, 0, 90}, 2, 2},  // only moves have a distance
    };
    for (const Case& c : cases) {
        AutoStepTransform step;
        step._type = c.type;
        step._end = c.end;
        // The same field holds the speed going in and the duration coming out.
        step._duration = c.speed;
        step.DurationBySpeed();
        EXPECT_FLOAT_EQ(step._duration, c.duration);
    }
}

}  // namespace
