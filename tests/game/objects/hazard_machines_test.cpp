// The helpful machines: the spring's launch (vertical speed reset, one impulse for all, the
// animation back to idle) and the fan's lift (per step, capped by the rising speed).
#include <cmath>

#include "HazardsFixture.h"
#include "engine/render/Animator.h"
#include "game/objects/hazards/FanEffector.h"
#include "game/objects/hazards/SpringScript.h"

namespace {

TEST_F(HazardsTest, ASpringGivesEveryBodyTheSameImpulseSoLighterOnesFlyHigher) {
    struct Case {
        float force, mass;
    };
    const Case cases[] = {{9, 1}, {9, 0.5f}, {6, 1}, {12, 2}};
    float x = 72;
    std::vector<float> apex;
    for (const Case& c : cases) {
        SCOPED_TRACE("force " + std::to_string(c.force) + " on mass " + std::to_string(c.mass));
        Build(R"({ "template": "Objects/Spring", "name": "Spring t", "position": [)" + std::to_string(x) +
              R"(, 1, 0], "override": { "Game.SpringScript": { "_springForce": )" + std::to_string(c.force) + " } } }");
        rq::GameObject* crate = Crate(x, 2.6f, c.mass);
        auto* body = crate->GetComponent<rq::Rigidbody2D>();
        body->SetVelocity({0.5f, 0});
        // Falls onto the pad, is launched: the first upward speed is the impulse over the mass (the
        // fall's speed was cleared), less at most a step of gravity.
        float maxUp = 0, top = 0, sideways = 0;
        for (int i = 0; i < 150; ++i) {
            Frames(1);
            if (body->velocity().y > maxUp) {
                maxUp = body->velocity().y;
                sideways = body->velocity().x;
            }
            top = std::max(top, body->position().y);
        }
        EXPECT_NEAR(maxUp, c.force / c.mass, 9.81f / 60 + 0.05f);
        EXPECT_NEAR(sideways, 0.5f, 0.05f) << "the horizontal speed is kept";
        apex.push_back(top);
        x += 4;
    }
    EXPECT_GT(apex[1], apex[0] + 3) << "half the mass, four times the height";
    EXPECT_GT(apex[0], apex[2]) << "a weaker spring";
    EXPECT_NEAR(apex[3], apex[2], 0.05f) << "twice the force on twice the mass flies as high";
}

TEST_F(HazardsTest, TheSpringAnimatesAndANewLaunchPostponesTheReturnToIdle) {
    auto* spring = Object("Spring");
    auto* animator = spring->GetComponentInChildren<rq::Animator>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsPlaying("idle"));
    const float length = 0.4f;  // of the template's "spring" clip
    Put({58, 1.6f}, 1);
    ASSERT_TRUE(animator->IsPlaying("spring")) << "launched";
    EXPECT_GT(ball->Rigidbody()->velocity().y, 5);
    Seconds(length + 0.1f);
    EXPECT_TRUE(animator->IsPlaying("idle")) << "back to idle after the clip";

    Put({58, 1.6f}, 1);
    Seconds(length * 0.6f);
    Put({70, 8}, 1);  // out of the trigger, then in again: a second launch
    Put({58, 1.6f}, 1);
    Seconds(length * 0.6f);
    EXPECT_TRUE(animator->IsPlaying("spring")) << "the first launch's return to idle was cancelled";
    Seconds(length * 0.6f);
    EXPECT_TRUE(animator->IsPlaying("idle"));
}

TEST_F(HazardsTest, AFanLiftsEachStepByForceOverMassUpToItsMaximumSpeed) {
    struct Case {
        float force, mass;
    };
    const Case cases[] = {{40, 1}, {40, 0.5f}, {20, 1}};
    const float maxVel = 4, dt = 1.0f / 60;
    float x = 72;
    for (const Case& c : cases) {
        SCOPED_TRACE("force " + std::to_string(c.force) + " on mass " + std::to_string(c.mass));
        Build(R"({ "template": "Objects/Fan", "name": "Fan t", "position": [)" + std::to_string(x) +
              R"(, 1, 0], "override": { "Game.FanEffector": { "_force": )" + std::to_string(c.force) + ", \"_maxVel\": 4 } } }");
        // Weightless, so that the fan's push is all there is.
        auto* body = Crate(x, 1.9f, c.mass, 0)->GetComponent<rq::Rigidbody2D>();
        Frames(3);
        const float step = c.force * dt / c.mass;
        float v0 = body->velocity().y;
        ASSERT_GT(v0, 0) << "inside the column it rises";
        Frames(1);
        EXPECT_NEAR(body->velocity().y - v0, step, 1e-3f);
        Seconds(0.4f);
        EXPECT_GT(body->velocity().y, maxVel) << "it reached the cap";
        EXPECT_LE(body->velocity().y, maxVel + step + 1e-3f) << "and no more than one step beyond";
        x += 4;
    }
}

TEST_F(HazardsTest, ABodyRisingFasterThanTheFansMaximumGetsNoLift) {
    auto* body = Crate(66, 2, 1, 0)->GetComponent<rq::Rigidbody2D>();
    body->SetVelocity({0, 6});
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        ASSERT_NEAR(body->velocity().y, 6, 1e-4f) << "frame " << i;
    }
    // With gravity it slows down to the cap, and from there the fan holds it up.
    auto* heavy = Crate(66, 1.9f, 1)->GetComponent<rq::Rigidbody2D>();
    heavy->SetVelocity({0, 6});
    float lowest = 1e9f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        float v = heavy->velocity().y;
        if (i > 15) lowest = std::min(lowest, v);
    }
    EXPECT_GT(lowest, 2.5f) << "lifted once it slowed to the cap (gravity alone would leave it near 1)";
    EXPECT_LT(lowest, 4.7f);
}

}  // namespace
