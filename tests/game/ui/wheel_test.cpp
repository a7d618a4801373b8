// The fortune wheel popup on the booted menu: the free spin and its cooldown (across a restart and
// the calendar), the video spin, what a spin pays against what the player sees at the pointer,
// and what may not happen while the wheel turns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/data/SaveSet.h"
#include "framework/ui/Buttons.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/data/DateTime.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/data/SpriteFactory.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/lives/TextTimeCountdown.h"
#include "game/ui/result/ObtainedItemUI.h"
#include "game/ui/wheel/ButtonFortuneWheelSpin.h"
#include "game/ui/wheel/FortuneWheelItemUI.h"
#include "game/ui/wheel/FortuneWheelSpinUI.h"
#include "game/ui/wheel/FortuneWheelUI.h"
#include "tests/game/ui/menu_test_support.h"

namespace {

using PFramework::PResourceExtensions;
using PFramework::PResourceType;

// Drives the fortune wheel popup in a booted menu and compares what the player holds before and
// after each spin. The fixture supplies the game's clock, opens the popup through its menu button
// and keeps pointers to its parts for the test bodies. Most cases take holdings with Now, start a
// spin by button or by SpinTo, run game time past the four-second turn, then read the sector at
// the pointer and check the gain through Expected. OpenWheel has to run before anything that uses
// those pointers, and again after the menu is reloaded.
constexpr int64_t Day0 = Game::DateTime::FromUnixSeconds(1'767'225'600).Ticks();  // 2026-01-01

// Walks every group and every place in it, taking each ID from SkinIDOf instead of counting up,
// because an ID is formed from the group and the place within it.
std::vector<int> AllSkinIDs() {
    std::vector<int> ids;
    const auto& groups = Game::PlayerSkinConfig::ListSkinGroup();
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t p = 0; p < groups[g]._skins.size(); ++p)
            ids.push_back(Game::PlayerSkinConfig::SkinIDOf(static_cast<int>(g), static_cast<int>(p)));
    return ids;
}

// A snapshot of the three things a prize can change. It is copied freely, so a test can hold the
// state before a spin, the predicted state and the real one side by side.
struct Holdings {
    int coins = 0;
    int lives = 0;
    int skins = 0;
};

class WheelTest : public gameui::MenuSceneTest {
protected:
    // The base fixture goes first, then the clock. Two tests call TearDown and SetUp by hand
    // between loop passes, so now has to return to Day0 here and not just in its initialiser.
    void SetUp() override {
        MenuSceneTest::SetUp();
        now = Day0;
        // The lambda reads now at each call, so a test moves the calendar by assigning to the
        // field. Running frames with Seconds leaves this clock where it is.
        Game::DateTime::SetClock([this] { return now; });
    }
    void TearDown() override {
        // The installed lambda captures this, so it has to be replaced before the fixture object
        // is destroyed.
        Game::DateTime::SetClock({});
        MenuSceneTest::TearDown();
    }

    // The menu, then its Spin button, then the popup's opening transition.
    void OpenWheel() {
        rq::GameObject* button = nullptr;
        for (auto* open : rq::FindObjectsOfType<PFramework::ButtonOpenPopup>(false))
            if (open->gameObject()->name() == "MenuButtonWheel") button = open->gameObject();
        ASSERT_NE(button, nullptr);
        button->GetComponent<rq::Button>()->Click();
        Seconds(0.6f);
        ui = Find<Game::FortuneWheelUI>();
        ASSERT_NE(ui, nullptr);
        wheel = ui->Wheel();
        spin = ui->_btnSpin.get();
        ad = ui->_btnSpinAd.get();
        popup = ui->GetComponent<PFramework::PopupBehaviour>();
        // All four pointers are checked here, so the tests can use them without checking again.
        // The assertions need a void function, which is why the results go into fields instead of
        // a return value.
        ASSERT_TRUE(wheel && spin && ad && popup);
    }
    // The optional callback is handed to Boot, so a case can change the player's data for the menu
    // it is about to open.
    void BootAndOpen(const std::function<void()>& prepare = {}) {
        Boot(std::nullopt, prepare);
        OpenWheel();
    }
    void CloseObtained() {
        Seconds(0.5f);  // a popup still opening ignores Close
        // Closes each popup found except the wheel's own, which is told apart by the pointer
        // OpenWheel stored. The waits before and after let the opening and closing transitions
        // run.
        for (auto* p : rq::FindObjectsOfType<PFramework::PopupBehaviour>(false))
            if (p != popup) p->Close();
        Seconds(0.4f);
    }

    // Coins and lives are read directly, while skins are counted by asking every known ID whether
    // it is unlocked. Comparing counts lets a test check a randomly drawn skin without knowing
    // which one it was.
    static Holdings Now() {
        Holdings h{PResourceExtensions::GetValue(PResourceType::Coin), PResourceExtensions::GetValue(PResourceType::Live), 0};
        for (int id : AllSkinIDs())
            if (Game::DataMain::GetSkinData(id).IsUnlocked()) ++h.skins;
        return h;
    }
    // What the wheel's prize `i` adds to the holdings: coins, lives or one new skin.
    [[nodiscard]] Holdings Expected(Holdings before, int i) const {
        const Game::ResourceValue& r = wheel->_rewards.at(static_cast<size_t>(i));
        if (r.Type() == Game::ResourceType::Skin) ++before.skins;
        if (r.Type() == Game::ResourceType::Currency && r.Value()->Type() == PResourceType::Coin) before.coins += r.Value()->Count();
        if (r.Type() == Game::ResourceType::Currency && r.Value()->Type() == PResourceType::Live) before.lives += r.Value()->Count();
        return before;
    }

    // The sector whose item is drawn nearest the pointer, from where they are on the canvas.
    [[nodiscard]] int SectorAtPointer() const {
        const rq::Vector2 centre = wheel->GetComponent<rq::RectTransform>()->CanvasCenter();
        const rq::Vector2 tip = wheel->transform()->Find("Pointer")->gameObject()->GetComponent<rq::RectTransform>()->CanvasCenter();
        const float pointer = std::atan2(tip.y - centre.y, tip.x - centre.x);
        rq::Transform* items = wheel->_tfCircleContent->transform();
        int best = -1;
        // Any start value above pi will do, since a wrapped gap cannot be larger than that.
        float bestGap = 10;
        for (int i = 0; i < items->childCount(); ++i) {
            const rq::Vector2 at = items->GetChild(i)->gameObject()->GetComponent<rq::RectTransform>()->CanvasCenter();
            // The remainder wraps the difference into half a turn either way. Directions of 3.1
            // and -3.1 radians differ by 6.2 as plain numbers but by only about 0.08 round the
            // circle.
            float gap = std::fabs(std::remainder(std::atan2(at.y - centre.y, at.x - centre.x) - pointer, 6.2831853f));
            if (gap < bestGap) {
                bestGap = gap;
                best = i;
            }
        }
        return best;
    }
    [[nodiscard]] float WheelAngle() const { return wheel->_tfWheel->transform()->localEulerAngles().z; }
    // Checks four signs together: the group takes input, is fully opaque, shows its notification
    // and hides the countdown. SpinWaiting asks for the opposite of each, so a half-updated button
    // satisfies neither, and a false result from one does not imply the other.
    [[nodiscard]] bool SpinReady() const {
        rq::CanvasGroup* g = spin->Group();
        return g->interactable() && g->alpha() == 1.0f && spin->_objNotification->activeSelf() &&
               !spin->_txtTimeCountdownHMS->gameObject()->activeSelf();
    }
    [[nodiscard]] bool SpinWaiting() const {
        rq::CanvasGroup* g = spin->Group();
        return !g->interactable() && std::fabs(g->alpha() - 0.6f) < 1e-6f && !spin->_objNotification->activeSelf() &&
               spin->_txtTimeCountdownHMS->gameObject()->activeSelf();
    }
    [[nodiscard]] std::string Countdown() const { return spin->_txtTimeCountdownHMS->Text()->text(); }

    // Time in ticks as the game's clock reports it. Advance it by seconds multiplied by
    // TicksPerSecond.
    int64_t now = Day0;
    Game::FortuneWheelUI* ui = nullptr;
    Game::FortuneWheelSpinUI* wheel = nullptr;
    Game::ButtonFortuneWheelSpin* spin = nullptr;
    Game::ButtonVideoAd* ad = nullptr;
    PFramework::PopupBehaviour* popup = nullptr;
};

TEST_F(WheelTest, TheSectorsShowTheirPrizesAroundTheRing) {
    BootAndOpen();
    ASSERT_EQ(wheel->SectorCount(), 8);
    rq::Transform* items = wheel->_tfCircleContent->transform();
    ASSERT_EQ(items->childCount(), 8);
    bool sawSkin = false, sawCoin = false, sawLive = false;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Eight sectors share 360 degrees, so neighbours are 45 apart and sector 5 is at 225.
        EXPECT_FLOAT_EQ(wheel->SectorsAngles()[static_cast<size_t>(i)], 45.0f * static_cast<float>(i));
        auto* item = items->GetChild(i)->gameObject()->GetComponent<Game::FortuneWheelItemUI>();
        ASSERT_NE(item, nullptr);
        const Game::ResourceValue& r = wheel->_rewards[static_cast<size_t>(i)];
        // Sector i sits at 45 i degrees, on the ring, reading outwards.
        const rq::Vector2 at = item->GetComponent<rq::RectTransform>()->anchoredPosition();
        EXPECT_NEAR(std::hypot(at.x, at.y), wheel->_itemPadding, 0.01f);
        // atan2 answers between -180 and 180, so sector 5 reads as -135 where 225 is expected. The
        // difference of -360 becomes 0 through the remainder.
        EXPECT_NEAR(std::remainder(std::atan2(at.y, at.x) * 180 / 3.14159265f - 45.0f * i, 360.0f), 0.0f, 0.01f);
        if (r.Type() == Game::ResourceType::Skin) {
            sawSkin = true;
            EXPECT_EQ(item->_txtValue->text(), "Skin");
            EXPECT_EQ(item->_imgIcon->sprite(), Game::SpriteFactory::SprSkinRandom().get());
        } else {
            ASSERT_EQ(r.Type(), Game::ResourceType::Currency);
            (r.Value()->Type() == PResourceType::Coin ? sawCoin : sawLive) = true;
            EXPECT_EQ(item->_txtValue->text(), "+" + std::to_string(r.Value()->Count()));
            EXPECT_EQ(item->_imgIcon->sprite(), Game::SpriteFactory::GetResourceThumbnail(r.Value()->Type()).get());
        }
    }
    // Makes sure the rewards include each kind, so neither branch of the loop above can go
    // unexercised.
    EXPECT_TRUE(sawSkin && sawCoin && sawLive);
    // The pointer is where the prize comes to rest: the top for eight sectors.
    EXPECT_FLOAT_EQ(wheel->PointerAngle(), 90.0f);
    // The wheel has not turned yet, so the sector at the pointer's 90 degrees is 90 / 45 = 2.
    EXPECT_EQ(SectorAtPointer(), 2);
}

TEST_F(WheelTest, AFreeSpinPaysTheSectorAtThePointerAndStartsTheCooldown) {
    BootAndOpen();
    EXPECT_TRUE(SpinReady());
    EXPECT_LE(Game::FortuneWheelUI::TimeRemain(), 0);

    const Holdings before = Now();
    spin->Button()->Click();
    EXPECT_TRUE(wheel->IsPlaying());
    // The cooldown is stamped when the spin starts, not when the wheel stops, so leaving during
    // the turn could not win back the free spin.
    EXPECT_EQ(Game::DataMain::FortuneWheelTime().Ticks(), now);
    EXPECT_TRUE(SpinWaiting());
    EXPECT_FALSE(ad->Button()->interactable());
    Frames(1);
    // The clock stands still at the moment of the spin, so the full 82800 seconds, or 23 hours,
    // are left. The label is read after one frame has run.
    EXPECT_EQ(Countdown(), "23:00:00");

    // Neither the close button nor the back key closes it while it turns; a second tap spins nothing.
    popup->Close();
    Key(SDL_SCANCODE_ESCAPE);
    spin->Button()->Click();
    Seconds(1.0f);
    EXPECT_GT(PFramework::PopupBehaviour::PopupCount(), 0);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->AllowClose());

    // With the second above this makes 4.2 seconds, just past the end of the turn.
    Seconds(3.2f);
    EXPECT_FALSE(wheel->IsPlaying());
    const int paid = SectorAtPointer();
    const Holdings after = Now();
    const Holdings expected = Expected(before, paid);
    EXPECT_EQ(after.coins, expected.coins);
    EXPECT_EQ(after.lives, expected.lives);
    EXPECT_EQ(after.skins, expected.skins);
    // The wheel rests exactly at the drawn sector, five turns on, and the obtained popup shows the prize.
    EXPECT_NEAR(std::remainder(WheelAngle() - wheel->FinalAngle(), 360.0f), 0.0f, 0.01f);
    // fmod keeps the sign of its first argument, so the next start lies above -360 and at most 0.
    // A final angle of -2070 gives -270.
    EXPECT_FLOAT_EQ(wheel->StartAngle(), std::fmod(wheel->FinalAngle(), 360.0f));
    // Equality is allowed because drawing sector 0 gives exactly -1800.
    EXPECT_LE(wheel->FinalAngle(), -1800.0f);
    EXPECT_EQ(rq::FindObjectsOfType<Game::ObtainedItemUI>(false).size(), 1u);
    EXPECT_TRUE(popup->AllowClose());
    EXPECT_TRUE(ad->Button()->interactable());
    // The clock has not moved, so the free spin is still waiting although the wheel has stopped
    // and the video button is back.
    EXPECT_TRUE(SpinWaiting());

    CloseObtained();
    popup->Close();
    Seconds(0.5f);
    EXPECT_EQ(PFramework::PopupBehaviour::PopupCount(), 0);
}

// The drawn sector stops at the right; the one two places on, at the pointer, is paid. Spins
// follow one another from where the last stopped, always clockwise.
TEST_F(WheelTest, EachDrawPaysTheSectorTwoPlacesOnWhichStopsAtThePointer) {
    BootAndOpen();
    const struct {
        int j;
        int prize;
    } cases[] = {{0, 2}, {6, 0}, {7, 1}, {3, 5}};
    float lastAngle = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("j = " + std::to_string(c.j));
        EXPECT_EQ(Game::FortuneWheelSpinUI::PrizeIndex(c.j, 8), c.prize);
        const Holdings before = Now();
        wheel->SpinTo(c.j);
        Seconds(4.1f);
        ASSERT_FALSE(wheel->IsPlaying());
        // For j = 6 this is -(270 + 1800) = -2070. The final angle depends only on the draw, not
        // on where the wheel started.
        EXPECT_FLOAT_EQ(wheel->FinalAngle(), -(45.0f * c.j + 1800.0f));
        EXPECT_EQ(SectorAtPointer(), c.prize);
        const Holdings expected = Expected(before, c.prize);
        const Holdings after = Now();
        EXPECT_EQ(after.coins, expected.coins);
        EXPECT_EQ(after.lives, expected.lives);
        EXPECT_EQ(after.skins, expected.skins);
        // The turn started where the last one stopped: over five full turns and under six.
        const float turned = lastAngle - wheel->FinalAngle();
        // The final angle is fixed by the draw while the start varies, so the distance differs
        // from 1800 by less than one turn. The four cases turn 1800, 2070, 1845 and 1620 degrees.
        EXPECT_GE(turned, 1800.0f - 360.0f);
        EXPECT_LE(turned, 1800.0f + 360.0f);
        lastAngle = wheel->StartAngle();
        CloseObtained();
    }
    // A video spin does not touch the cooldown, so the free spin is still there.
    EXPECT_TRUE(SpinReady());
}

TEST_F(WheelTest, TheCooldownSurvivesARestartAndEndsWhenTheClockPassesIt) {
    BootAndOpen();
    spin->Button()->Click();
    Seconds(4.5f);
    CloseObtained();
    popup->Close();
    Seconds(0.5f);

    // Leaving the menu saves; a new process reads the save again.
    ReloadMenu();
    PFramework::SaveSet::Restart();
    now += int64_t{3600} * Game::DateTime::TicksPerSecond;  // an hour later
    // Opens the popup in the reloaded menu and replaces the pointers kept from the earlier one.
    OpenWheel();
    EXPECT_TRUE(SpinWaiting());
    Frames(1);
    EXPECT_EQ(Countdown(), "22:00:00");
    // Checks the remaining seconds as well as the label: 82800 - 3600 = 79200, which is 22 hours.
    EXPECT_NEAR(Game::FortuneWheelUI::TimeRemain(), Game::GameConfig::FortuneWheelDuration() - 3600, 1.0f);
    popup->Close();
    Seconds(0.5f);

    // The two sides of the boundary: one second is left at 82799, and at exactly 82800 the spin is
    // ready.
    for (const auto& [seconds, ready] : {std::pair{82799, false}, std::pair{82800, true}}) {
        SCOPED_TRACE(seconds);
        // Counted from Day0, when the spin was made, and not from the hour already added to now.
        now = Day0 + int64_t{seconds} * Game::DateTime::TicksPerSecond;
        OpenWheel();
        EXPECT_EQ(SpinReady(), ready);
        // Asserted along with SpinReady because a button stuck between the two states would fail
        // both.
        EXPECT_EQ(SpinWaiting(), !ready);
        popup->Close();
        Seconds(0.5f);
    }
}

TEST_F(WheelTest, AVideoSpinTurnsWithoutTouchingTheCooldown) {
    for (const char* mode : {"always", "decline"}) {
        SCOPED_TRACE(mode);
        const bool rewarded = std::string(mode) == "always";
        BootAndOpen();
        auto* network = dynamic_cast<rq::ScriptedAdNetwork*>(rq::Ads::Network());
        ASSERT_NE(network, nullptr);
        rq::AdMode m;
        ASSERT_TRUE(rq::ParseAdMode(mode, m));
        network->SetMode(m);
        const Holdings before = Now();
        ad->Button()->Click();
        Seconds(2.0f);  // the video and its delivery
        EXPECT_EQ(wheel->IsPlaying(), rewarded);
        // Zero is the value of a save without a free spin, so neither the accepted nor the
        // declined video may have written a time.
        EXPECT_EQ(Game::DataMain::FortuneWheelTime().Ticks(), 0);
        EXPECT_TRUE(SpinReady());
        // The turn starts at some point within the two seconds above, so another 4.2 is enough for
        // it to finish.
        Seconds(4.2f);
        EXPECT_FALSE(wheel->IsPlaying());
        const Holdings after = Now();
        if (rewarded) {
            const Holdings expected = Expected(before, SectorAtPointer());
            EXPECT_EQ(after.coins, expected.coins);
            EXPECT_EQ(after.lives, expected.lives);
            EXPECT_EQ(after.skins, expected.skins);
        } else {
            EXPECT_EQ(after.coins, before.coins);
            EXPECT_EQ(after.lives, before.lives);
            EXPECT_EQ(after.skins, before.skins);
        }
        TearDown();
        // Each pass needs a fresh menu and save. The last SetUp is needed too, as the test
        // framework calls TearDown once more after the body.
        SetUp();
    }
}

TEST_F(WheelTest, AVideoRewardWhileTurningStartsNothing) {
    BootAndOpen();
    wheel->SpinTo(5);
    Seconds(1.0f);
    const float mid = WheelAngle();
    // Both handlers are called directly, without their buttons, so the refusal has to come from
    // the turn in progress and not from a disabled button.
    ui->VideoSpin(true);
    ui->FreeSpin();
    EXPECT_FLOAT_EQ(wheel->FinalAngle(), -(45.0f * 5 + 1800.0f));
    EXPECT_EQ(Game::DataMain::FortuneWheelTime().Ticks(), 0);
    Frames(1);
    EXPECT_NE(WheelAngle(), mid);  // the same turn goes on, not restarted
    // About 4.1 seconds after the first start. A turn begun again at the one-second mark would
    // still be running here.
    Seconds(3.1f);
    EXPECT_FALSE(wheel->IsPlaying());  // it ends four seconds after the first start
    EXPECT_EQ(rq::FindObjectsOfType<Game::ObtainedItemUI>(false).size(), 1u);
}

TEST_F(WheelTest, GameTimeScaledToZeroStopsTheWheelMidTurn) {
    BootAndOpen();
    wheel->SpinTo(2);
    Seconds(1.5f);
    const float stopped = WheelAngle();
    rq::Time::SetTimeScale(0);
    // Longer than the whole turn, so a wheel running on unscaled time would have stopped and paid
    // by now.
    Seconds(6.0f);
    EXPECT_TRUE(wheel->IsPlaying());
    EXPECT_FLOAT_EQ(WheelAngle(), stopped);
    rq::Time::SetTimeScale(1);
    // 1.5 seconds had passed before the stop, and 2.6 more make 4.1, so the frozen time is not
    // counted. Draw 2 then pays sector 4.
    Seconds(2.6f);
    EXPECT_FALSE(wheel->IsPlaying());
    EXPECT_EQ(SectorAtPointer(), 4);
}

// The skin sector (3) comes to rest at the pointer when sector 1 is drawn.
TEST_F(WheelTest, ASkinPrizeDrawsANewSkinUntilNoneIsLeft) {
    for (bool allOwned : {false, true}) {
        SCOPED_TRACE(allOwned ? "every skin owned" : "skins left");
        BootAndOpen([&] {
            if (!allOwned) return;
            for (int id : AllSkinIDs()) Game::DataMain::GetSkinData(id).Unlock();
        });
        ASSERT_EQ(wheel->_rewards[3].Type(), Game::ResourceType::Skin);
        // Taken after the boot, so skins unlocked by the callback are already in the count.
        const Holdings before = Now();
        const int worn = Game::DataMain::SkinID();
        wheel->SpinTo(1);
        Seconds(4.2f);
        ASSERT_FALSE(wheel->IsPlaying());
        // With nothing left to draw, the count stays the same and, as checked below, so does the
        // worn skin. Otherwise the new skin is put on at once.
        EXPECT_EQ(Now().skins, before.skins + (allOwned ? 0 : 1));
        if (allOwned) {
            EXPECT_EQ(Game::DataMain::SkinID(), worn);
        } else {
            EXPECT_NE(Game::DataMain::SkinID(), worn);
            EXPECT_TRUE(Game::DataMain::GetSkinData(Game::DataMain::SkinID()).IsUnlocked());
        }
        EXPECT_EQ(wheel->_rewards[3].SkinID(), -1);  // the next skin prize draws again
        TearDown();
        SetUp();
    }
}

}  // namespace
