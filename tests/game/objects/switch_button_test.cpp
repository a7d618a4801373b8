// Switches and the pressure button on the fixture level: the switch's notify rule, the button's
// level-start off, pressing and releasing with real bodies (boxes resting on it, several at once,
// one that vanishes while on it) with one sound per change, and the planks it drives.
#include "SwitchesFixture.h"

#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "game/data/AudioFactory.h"
#include "game/objects/platforms/PlankMove.h"
#include "game/objects/platforms/PlankSwitch.h"
#include "game/objects/switches/SwitchButton.h"

namespace {

using rq::Vector2;

// Records every Switch call as (who, state).
class SpySwitchable : public Game::SwitchableObject {
public:
    void Switch(bool isOn) override { log->push_back({who, isOn}); }
    std::vector<std::pair<int, bool>>* log = nullptr;
    int who = 0;
};

constexpr float kButtonX = 8;

class ButtonTest : public SwitchesTest {
protected:
    void SetUp() override {
        SwitchesTest::SetUp();
        button = Part<Game::SwitchButton>("Button");
        box = Part<rq::Rigidbody2D>("Box");
        box2 = Part<rq::Rigidbody2D>("Box2");
        ASSERT_TRUE(button && box && box2);
        // The ball waits far from everything.
        Put({100, kGroundTop + kBallRadius + 0.02f});
    }
    // Drops a box onto the button's cap (offset `dx` from its centre) and lets it settle.
    void DropOnButton(rq::Rigidbody2D* b, float dx = 0) {
        b->SetPosition({kButtonX + dx, kGroundTop + 0.9f});
        b->SetVelocity({0, 0});
        b->SetRotation(0);
        Seconds(0.5f);
    }
    [[nodiscard]] float HeadY() const { return Object("Button/Head")->transform()->localPosition().y; }
    [[nodiscard]] int Clicks() const { return Played(Game::AudioFactory::SfxSwitchButton()); }

    Game::SwitchButton* button = nullptr;
    rq::Rigidbody2D* box = nullptr;
    rq::Rigidbody2D* box2 = nullptr;
};

TEST_F(ButtonTest, ASwitchTellsItsTargetsInOrderOnlyWhenItsStateChanges) {
    std::vector<std::pair<int, bool>> log;
    auto* holder = rq::GameObject::Create("spies");
    for (int who : {1, 2}) {
        auto* spy = holder->AddComponent<SpySwitchable>();
        spy->log = &log, spy->who = who;
        button->AddSwitchableObject(spy);
    }
    ASSERT_FALSE(button->IsOn());
    button->SwitchLogic(false);
    EXPECT_TRUE(log.empty()) << "off again: nobody hears it";
    button->SwitchLogic(true);
    button->SwitchLogic(true);
    EXPECT_EQ(log, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    button->SwitchLogic(false);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), (std::pair<int, bool>{2, false}));
    EXPECT_FALSE(button->IsOn());
}

TEST_F(ButtonTest, AtLevelStartTheButtonIsUpAndItsTargetsWereSwitchedOff) {
    EXPECT_FALSE(button->IsOn());
    EXPECT_FALSE(button->IsPressed());
    EXPECT_NEAR(HeadY(), 0, 1e-4f);
    // The default state is on, so only an explicit off at start sends both planks backwards.
    EXPECT_TRUE(Part<Game::PlankSwitch>("PlankSwitch")->Tween().IsBackwards());
    EXPECT_TRUE(Part<Game::PlankMove>("PlankMove")->Sequence().IsBackwards());
    EXPECT_EQ(Clicks(), 0) << "the start makes no sound";
}

TEST_F(ButtonTest, ABoxHoldsTheButtonDownAndPushedOffReleasesIt) {
    rq::Rigidbody2D* plank = Part<rq::Rigidbody2D>("PlankSwitch/Body");
    rq::Rigidbody2D* path = Part<rq::Rigidbody2D>("PlankMove/Body");
    const Vector2 plankHome = plank->position(), pathHome = path->position();
    DropOnButton(box);
    EXPECT_TRUE(button->IsOn());
    EXPECT_EQ(button->ColliderCount(), 1u);
    EXPECT_NEAR(HeadY(), Game::SwitchButton::s_bottom, 1e-4f) << "the head sinks";
    EXPECT_EQ(Clicks(), 1);
    Seconds(2.0f);
    EXPECT_TRUE(button->IsOn()) << "a box at rest keeps it down";
    EXPECT_EQ(Clicks(), 1);
    EXPECT_GT(plank->position().x, plankHome.x + 1.0f) << "the switch plank moves out";
    EXPECT_GT((path->position() - pathHome).magnitude(), 0.5f) << "the path plank runs";

    box->SetVelocity({6, 0});
    Seconds(1.0f);
    EXPECT_GT(box->position().x, kButtonX + 1);
    EXPECT_FALSE(button->IsOn());
    EXPECT_EQ(button->ColliderCount(), 0u);
    EXPECT_NEAR(HeadY(), 0, 1e-4f) << "the head comes back up";
    EXPECT_EQ(Clicks(), 2);
    Seconds(3.0f);
    EXPECT_NEAR(plank->position().x, plankHome.x, 1e-3f) << "the switch plank went back";
    EXPECT_NEAR((path->position() - pathHome).magnitude(), 0, 1e-3f) << "the path plank went back";
}

TEST_F(ButtonTest, TwoBodiesReleaseItOnlyWhenBothHaveLeftWithOneSoundPerChange) {
    for (rq::Rigidbody2D* b : {box, box2}) b->GetComponent<rq::BoxCollider2D>()->SetSize({0.24f, 0.24f});
    DropOnButton(box, -0.14f);
    DropOnButton(box2, 0.14f);
    ASSERT_EQ(button->ColliderCount(), 2u);
    EXPECT_EQ(Clicks(), 1) << "the second body changes nothing";
    box->SetPosition({kButtonX - 3, kGroundTop + 0.2f});
    Seconds(0.3f);
    EXPECT_TRUE(button->IsOn()) << "one body is still on it";
    EXPECT_EQ(button->ColliderCount(), 1u);
    EXPECT_EQ(Clicks(), 1);
    box2->SetPosition({kButtonX + 3, kGroundTop + 0.2f});
    Seconds(0.3f);
    EXPECT_FALSE(button->IsOn());
    EXPECT_EQ(Clicks(), 2);
}

// A body that goes while resting on the button (destroyed, deactivated, its collider or body
// switched off)
// releases it; the button then works as before.
struct Vanish {
    const char* what;
    void (*vanish)(rq::Rigidbody2D*);
};
const Vanish kVanish[] = {
    {"Destroyed", [](rq::Rigidbody2D* b) { rq::Destroy(b->gameObject()); }},
    {"Deactivated", [](rq::Rigidbody2D* b) { b->gameObject()->SetActive(false); }},
    {"ColliderDisabled", [](rq::Rigidbody2D* b) { b->GetComponent<rq::BoxCollider2D>()->SetEnabled(false); }},
    {"BodyNotSimulated", [](rq::Rigidbody2D* b) { b->SetSimulated(false); }},
};

class ButtonVanishTest : public ButtonTest, public testing::WithParamInterface<Vanish> {};

TEST_P(ButtonVanishTest, ABodyThatVanishesOnTheButtonReleasesIt) {
    DropOnButton(box);
    ASSERT_TRUE(button->IsOn());
    GetParam().vanish(box);
    Frames(3);
    EXPECT_FALSE(button->IsOn());
    EXPECT_EQ(button->ColliderCount(), 0u);
    EXPECT_EQ(Clicks(), 2);
    DropOnButton(box2);
    EXPECT_TRUE(button->IsOn()) << "pressed again by the next body";
}

INSTANTIATE_TEST_SUITE_P(Bodies, ButtonVanishTest, testing::ValuesIn(kVanish),
                         [](const testing::TestParamInfo<Vanish>& i) { return std::string(i.param.what); });

}  // namespace
