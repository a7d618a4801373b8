// Bodies and colliders cannot change while Box2D steps: it would drop the change (and hand back
// null bodies). Game code never runs inside the step (contacts are delivered after it), so only a
// hook inside Box2D can try; the contract check stops it at the call.
#include "PhysicsFixture.h"

#include <box2d/box2d.h>

#if defined(RQ_ASSERTS) && RQ_ASSERTS
namespace {

// Runs inside b2World::Step, where the world is locked.
class AddsDuringStep : public b2ContactListener {
public:
    std::function<void()> action;
    void BeginContact(b2Contact*) override {
        if (action) std::exchange(action, nullptr)();
    }
};

}  // namespace

TEST_F(PhysicsTest, ChangingBodiesDuringTheStepStopsAtTheCall) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            StaticBox({0, -0.5f}, {10, 1});
            Ball({0, 0.4f});
            AddsDuringStep hook;
            hook.action = [this] { Ball({3, 3}); };
            world->world()->SetContactListener(&hook);
            Steps(30);
        },
        "a body was added during the physics step");
    EXPECT_DEATH(
        {
            StaticBox({0, -0.5f}, {10, 1});
            rq::GameObject* ball = Ball({0, 0.4f});
            AddsDuringStep hook;
            hook.action = [ball] { rq::DestroyImmediate(ball); };
            world->world()->SetContactListener(&hook);
            Steps(30);
        },
        "during the physics step");
}
#endif
