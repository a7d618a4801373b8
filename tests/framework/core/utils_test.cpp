/*
 * Checks the framework's small helpers, from angle, list and random functions to object copying,
 * timed destruction and routines. The plain helpers are called directly, while those that need
 * objects or time run on the UtilsScene fixture, which owns an engine and advances it in fixed
 * steps of 1/64 s. Time-based tests set up a component or routine, run some frames and then look
 * at what is left, so the order of the Run calls and the time between them decide the result. The
 * random seed and the time scale are set through static calls, not through the fixture's engine
 * object.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/utils/ArrayExtensions.h"
#include "framework/core/utils/AutoDestructObject.h"
#include "framework/core/utils/HashDictionary.h"
#include "framework/core/utils/ListExtensions.h"
#include "framework/core/utils/ObjectExtensions.h"
#include "framework/core/utils/PRandom.h"
#include "framework/core/utils/PRoutineRunner.h"
#include "framework/core/utils/TransformExtensions.h"
#include "framework/core/utils/VectorHelper.h"

namespace {

using rq::Vector3;
namespace TE = PFramework::TransformExtensions;
namespace LE = PFramework::ListExtensions;
namespace OE = PFramework::ObjectExtensions;

// Compares each component on its own, so a failure tells which axis is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(VectorHelper, WrapAngleKeepsTheSignThenFoldsAbove180) {
    struct Case {
        float in, out;
    };
    // Whole turns go first, then a result above 180 loses another 360: 190 becomes -170, and 725
    // becomes 5. Exactly 180 stays, which is also where 540 ends. Negative input is not folded
    // upwards, so -190 comes back unchanged.
    for (Case c : {Case{190, -170}, Case{-190, -190}, Case{540, 180}, Case{180, 180}, Case{-30, -30}, Case{725, 5}})
        EXPECT_FLOAT_EQ(PFramework::VectorHelper::WrapAngle(c.in), c.out) << c.in;
    ExpectNear(PFramework::VectorHelper::DegreeToVector(90), {0, 1, 0});
    ExpectNear(PFramework::VectorHelper::DegreeToVector(225), {-0.7071068f, -0.7071068f, 0});
}

TEST(ListExtensions, IndexingClampsLoopsAndRefusesEmptyLists) {
    std::vector<int> maps = {10, 20, 30};
    // Looping wraps both ways over the three entries: index 7 is 7 - 2 * 3 = 1, and -1 is the last
    // entry. Clamping instead stops at the nearest end, so -4 gives the first entry and 9 the
    // last.
    EXPECT_EQ(LE::GetLoop(maps, 7), 20);
    EXPECT_EQ(LE::GetLoop(maps, -1), 30);
    EXPECT_EQ(LE::GetClamp(maps, -4), 10);
    EXPECT_EQ(LE::GetClamp(maps, 9), 30);
    EXPECT_EQ(LE::First(maps), 10);
    EXPECT_EQ(LE::Last(maps), 30);
    std::array<int, 2> fixed = {4, 5};
    EXPECT_EQ(PFramework::ArrayExtensions::GetClamp(fixed, 3), 5);
    std::vector<int> none;
    // An empty list has no index to wrap or clamp to, so both calls throw instead of returning a
    // default.
    EXPECT_THROW((void)LE::GetLoop(none, 0), std::out_of_range);
    EXPECT_THROW((void)LE::GetClamp(none, 0), std::out_of_range);
    EXPECT_TRUE(LE::IsNullOrEmpty(none));
    // The cast gives the null a vector pointer type; a null list counts as empty.
    EXPECT_TRUE(LE::IsNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
    EXPECT_FALSE(LE::IsNullOrEmpty(maps));
}

TEST(ListExtensions, MaintainSizeAppendsEmptyEntriesOrDropsFromTheEnd) {
    std::vector<std::string> v = {"a", "b"};
    LE::MaintainSize(v, 5);
    EXPECT_EQ(v, (std::vector<std::string>{"a", "b", "", "", ""}));
    LE::MaintainSize(v, 1);
    EXPECT_EQ(v, (std::vector<std::string>{"a"}));
}

TEST(PRandom, SameSeedSameNumbersAndUniformPicks) {
    PFramework::PRandom::Seed(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(PFramework::PRandom::Value());
    PFramework::PRandom::Seed(42);
    // Exact comparison is right here, because the same seed must replay the very same values.
    for (float f : first) EXPECT_EQ(PFramework::PRandom::Value(), f);

    std::vector<int> items = {0, 1, 2, 3};
    std::map<int, int> seen;
    int trues = 0;
    // With 4000 rounds, each of the four items and the 0.25 chance should come up about 1000
    // times. One standard deviation is about 27, so the margin of 150 is wide for a uniform pick
    // yet still exposes a clear bias.
    for (int i = 0; i < 4000; ++i) {
        ++seen[LE::GetRandom(items)];
        trues += PFramework::PRandom::Bool(0.25f);
        // The upper bound is exclusive, so only 3, 4 and 5 may come out.
        int r = PFramework::PRandom::Range(3, 6);
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 6);
    }
    for (int k : items) EXPECT_NEAR(seen[k], 1000, 150) << k;
    EXPECT_NEAR(trues, 1000, 150);
    EXPECT_FALSE(PFramework::PRandom::Bool(0));
    EXPECT_TRUE(PFramework::PRandom::Bool(1.0001f));
}

TEST(HashDictionary, NamesTheStatesTheAnimatorPlays) {
    EXPECT_EQ(PFramework::HashDictionary::AnimIdle, "idle");
    EXPECT_EQ(PFramework::HashDictionary::AnimBreak, "break");
    EXPECT_NE(PFramework::HashDictionary::AnimIdleHash, PFramework::HashDictionary::AnimBreakHash);
    EXPECT_EQ(PFramework::StringToHash("idle"), PFramework::HashDictionary::AnimIdleHash);
}

class UtilsScene : public ::testing::Test {
protected:
    // The engine member is already constructed when this body runs, so the tween system can be
    // installed on it before a test creates objects.
    UtilsScene() { rq::TweenSystem::Install(engine); }
    void Run(float seconds) {
        // A step of 1/64 s is exact in binary, so repeated steps add no rounding drift. Adding 0.5
        // rounds to the nearest frame count: 0.75 s is 48 frames.
        for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) engine.RunFrame(1.0f / 64.0f);
    }
    rq::Engine engine;
};

TEST_F(UtilsScene, TransformShorthandsChangeOnlyWhatTheyName) {
    rq::GameObject* parent = rq::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    rq::Transform* t = rq::GameObject::Create("Child", parent->transform())->transform();
    t->SetLocalPosition({1, 2, 3});
    // SetX works in world space: the child moves from x = 11 to 4 while y and z stay.
    TE::SetX(t, 4);
    ExpectNear(t->position(), {4, 2, 3});
    TE::TranslateXY(t, 1, 1);
    ExpectNear(t->position(), {5, 3, 3});
    // Only y is set in local space. Local x reads -5 because the child is at world x = 5 under a
    // parent at x = 10.
    TE::SetLocalY(t, -1);
    ExpectNear(t->localPosition(), {-5, -1, 3});
    t->SetLocalScale({2, 3, 4});
    TE::SetScaleXY(t, 5);
    ExpectNear(t->localScale(), {5, 5, 4});
    TE::FlipX(t);
    EXPECT_FLOAT_EQ(t->localScale().x, -5);
    TE::SetLocalRotationZ(t, 30);
    TE::RotateAroundZ(t, 15);
    EXPECT_NEAR(t->localEulerAngles().z, 45, 1e-3f);
    parent->transform()->SetEulerAngles({0, 0, 90});
    // This sets the world angle, so under a parent turned by 90 degrees a world angle of 100
    // leaves a local angle of 10.
    TE::SetRotationZ(t, 100);
    EXPECT_NEAR(t->eulerAngles().z, 100, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().z, 10, 1e-3f);
}

TEST_F(UtilsScene, CopiesOfTemplatesLandWhereTheirOperationSays) {
    rq::GameObject* tmpl = rq::GameObject::Create("Effect");
    tmpl->transform()->SetLocalPosition({1, 2, 0});
    tmpl->transform()->SetLocalEulerAngles({0, 0, 30});
    tmpl->transform()->SetLocalScale({2, 2, 1});
    rq::GameObject* holder = rq::GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    holder->transform()->SetEulerAngles({0, 0, 15});

    // Without further arguments the copy keeps the template's own placement.
    rq::GameObject* plain = OE::Create(tmpl);
    ExpectNear(plain->transform()->position(), {1, 2, 0});
    // An explicit position also drops the template's rotation: the copy has angle 0, not 30.
    rq::GameObject* at = OE::Create(tmpl, Vector3(5, 5, 0));
    ExpectNear(at->transform()->position(), {5, 5, 0});
    EXPECT_NEAR(at->transform()->eulerAngles().z, 0, 1e-3f);
    // Under a parent the template's values are kept as local ones by default. Passing true, as in
    // the next copy, keeps the world position instead.
    rq::GameObject* under = OE::Create(tmpl, holder->transform());
    ExpectNear(under->transform()->localPosition(), {1, 2, 0});
    rq::GameObject* stays = OE::Create(tmpl, holder->transform(), true);
    ExpectNear(stays->transform()->position(), {1, 2, 0});
    // The template's offset is added to the target's position without being turned by its 15
    // degrees: (10, 0) plus (1, 2) gives (11, 2). The angles add up too, 15 + 30 = 45.
    rq::GameObject* rel = OE::CreateRelative(tmpl, holder->transform());
    ExpectNear(rel->transform()->position(), {11, 2, 0});
    EXPECT_NEAR(rel->transform()->eulerAngles().z, 45, 1e-3f);
    // With a bare position there is no angle to add, so the template's 30 degrees remain while
    // (-1, -1) plus (1, 2) gives (0, 1).
    rq::GameObject* relPos = OE::CreateRelative(tmpl, Vector3(-1, -1, 0));
    ExpectNear(relPos->transform()->position(), {0, 1, 0});
    EXPECT_NEAR(relPos->transform()->eulerAngles().z, 30, 1e-3f);
    // A null target is accepted, and the copy lands at the template's own position. The cast makes
    // the argument a Transform pointer.
    rq::GameObject* noTarget = OE::CreateRelative(tmpl, static_cast<rq::Transform*>(nullptr));
    ExpectNear(noTarget->transform()->position(), {1, 2, 0});
    // Unlike a copy made with CreateRelative, whose world position is checked, this one must be a
    // child of the holder with the template's position and scale as its local values.
    rq::GameObject* local = OE::CreateRelativeLocal(tmpl, holder->transform());
    ExpectNear(local->transform()->localPosition(), {1, 2, 0});
    ExpectNear(local->transform()->localScale(), {2, 2, 1});
    EXPECT_EQ(local->transform()->parent(), holder->transform());
}

}  // namespace

// Registered types have external linkage: the generated registration names them from outside.
namespace Fx {
struct UtilsMarker : rq::Component {
    int value = 0;
    static void Reflect(rq::TypeBuilder<UtilsMarker>& t) { t.Field("value", &UtilsMarker::value); }
};
}  // namespace Fx
RQ_COMPONENT(Fx::UtilsMarker, rq::Component)

namespace {
using Fx::UtilsMarker;

TEST_F(UtilsScene, CopyingAComponentTemplateReturnsTheCopysComponent) {
    rq::GameObject* tmpl = rq::GameObject::Create("Coin");
    rq::GameObject* child = rq::GameObject::Create("Shine", tmpl->transform());
    UtilsMarker* m = child->AddComponent<UtilsMarker>();
    m->value = 7;
    // The template component sits on the child Shine. The result is the matching component on the
    // copy, which has the child's name and value but lies outside the hierarchy of Coin.
    UtilsMarker* copy = OE::Create(m, Vector3(3, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, m);
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->gameObject()->name(), "Shine");
    EXPECT_NE(copy->gameObject()->transform()->root(), tmpl->transform());

    OE::SetLayerRecursively(tmpl, 5);
    EXPECT_EQ(tmpl->layer(), 5);
    EXPECT_EQ(child->layer(), 5);
}

TEST_F(UtilsScene, AutoDestructCountsDownInRealTimeAndRestartsOnEachActivation) {
    rq::GameObject* fx = rq::GameObject::Create("Fx");
    auto* ad = fx->AddComponent<PFramework::AutoDestructObject>();
    ad->Construct(1);
    // The reference turns false once the object is destroyed, so it can be tested at the end, when
    // the raw pointer must no longer be used.
    rq::Ref<rq::GameObject> handle(fx);
    rq::Time::SetTimeScale(0);  // real time: a paused game does not keep effects alive
    Run(0.75f);
    fx->SetActive(false);
    fx->SetActive(true);  // the countdown starts over
    // By the end of this run 1.5 s have passed in total, more than the 1 s delay, but only 0.75 s
    // since the reactivation. The reset below restarts the count in the same way, and only the
    // last run takes it past the limit, to 1.25 s.
    Run(0.75f);
    EXPECT_TRUE(handle);
    ad->ResetDestruct();
    Run(0.75f);
    EXPECT_TRUE(handle);
    Run(0.5f);
    EXPECT_FALSE(handle);
}

TEST_F(UtilsScene, AutoDestructOnGameTimeWaitsWhilePaused) {
    rq::GameObject* fx = rq::GameObject::Create("Fx");
    auto* ad = fx->AddComponent<PFramework::AutoDestructObject>();
    rq::LoadContext ctx;
    // The options are read in from JSON by field name, before Construct starts the countdown that
    // has to follow them.
    rq::TypeRegistry::Get().Of<PFramework::AutoDestructObject>()->ReadFields(
        ad, rq::Json{{"_deactiveOnly", true}, {"_gameTime", true}}, ctx);
    ad->Construct(1);
    Run(0.75f);
    rq::Time::SetTimeScale(0);
    Run(2);
    EXPECT_TRUE(fx->activeSelf()) << "a paused game holds the countdown";
    rq::Time::SetTimeScale(1);
    // The 0.75 s before the pause still count, so this half second brings game time to 1.25 s and
    // passes the 1 s delay.
    Run(0.5f);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(UtilsScene, AutoDestructCanOnlyDeactivateAndIsQuietOnceDestroyed) {
    rq::GameObject* fx = rq::GameObject::Create("Fx");
    auto* ad = fx->AddComponent<PFramework::AutoDestructObject>();
    rq::LoadContext ctx;
    rq::TypeRegistry::Get().Of<PFramework::AutoDestructObject>()->ReadFields(
        ad, rq::Json{{"_delay", 0.5}, {"_deactiveOnly", true}}, ctx);
    // Starts the countdown with the 0.5 s just read into _delay, where Construct would take the
    // delay as its argument.
    ad->ResetDestruct();
    Run(0.75f);
    EXPECT_TRUE(rq::Ref<rq::GameObject>(fx));
    EXPECT_FALSE(fx->activeSelf());

    rq::GameObject* other = rq::GameObject::Create("Other");
    other->AddComponent<PFramework::AutoDestructObject>()->Construct(0.5f);
    // Destroyed before any frame has run, so its countdown is still pending. The active count of
    // zero at the end shows that no tween was left behind.
    rq::Destroy(other);
    Run(1);  // the pending call went with it (the sanitizer catches a late call)
    EXPECT_EQ(rq::TweenSystem::Get().activeCount(), 0u);
}

// Counts once when it starts and once after each resume, and never ends by itself. It writes
// through the caller's pointer, so it must be stopped before that counter goes out of scope.
rq::Routine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await rq::NextFrame();
    }
}

TEST_F(UtilsScene, RoutineRunnerOutlivesTheStarterAndStopsOnRequest) {
    int frames = 0;
    rq::RoutineHandle h = PFramework::PRoutineRunner::PStartRoutine(CountFrames(&frames));
    ASSERT_TRUE(h);
    PFramework::PRoutineRunner* runner = PFramework::PRoutineRunner::Instance();
    ASSERT_NE(runner, nullptr);
    Run(0.25f);
    // A quarter second is 16 frames; asking for 15 leaves room for one frame of difference in when
    // the routine first runs.
    EXPECT_GE(frames, 15);
    PFramework::PRoutineRunner::PStopRoutine(h);
    int stoppedAt = frames;
    Run(0.25f);
    EXPECT_EQ(frames, stoppedAt);
    EXPECT_EQ(PFramework::PRoutineRunner::Instance(), runner);  // one runner, made on first use
}

}  // namespace
