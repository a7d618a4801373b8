// The single point of contact with the analytics service. Every operation returns at once until
// the service has reported itself usable (`_enabled`); nothing is queued.
// PLACEHOLDER: no analytics sink exists yet and nothing turns `_enabled` on, so every report is
// dropped. The services work gives it a platform sink; callers are already wired.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace Game {

// Static entry points through which game code reports events, with typed values for the place and
// the button behind an advert. LocationName and ButtonNameName turn those values into text using
// the name tables registered below the class. The only state is one flag, which every report tests
// first, so callers need not check it themselves.
class AnalyticsManager {
public:
    // Popups take 0 to 8 and scenes start at 100, so new popups can be added without renumbering
    // the scenes. A new entry also needs a line in the table below.
    enum class Location {
        Popup_LevelResult = 0,
        Popup_Settings = 1,
        Popup_Shop = 2,
        Popup_LuckySpin = 3,
        Popup_ResourceAd = 4,
        Popup_DailyReward = 5,
        Popup_LevelSelection = 6,
        Popup_FreeSkin = 7,
        Popup_Revive = 8,
        Scene_Menu = 100,
        Scene_Game = 101,
    };
    // Values count up from Default, Coin being 1 and Magnet 9, so a name inserted in the middle
    // shifts all those after it.
    enum class ButtonName { Default = 0, Coin, Live, TrySkin, UnlockSkin, Play, Replay, Home, SkipLevel, Magnet };

    // Searches the registered table from the start and returns a pointer into it, which the caller
    // must not free. A value without an entry gives an empty string.
    static const char* LocationName(Location l);
    static const char* ButtonNameName(ButtonName b);

    [[nodiscard]] static bool enabled() { return _enabled; }
    // The service's dependency check reports here (true: usable).
    static void SetEnabled(bool enabled) { _enabled = enabled; }

    static void LevelStart(int index, int retry);
    static void LevelEnd(int index, const std::string& result, float duration);
    static void LevelResult(int index, bool isWin);
    static void LevelDie(int index, float duration, rq::Vector2 position);
    static void LevelCompleted(int count);
    static void VideoWatched(int count);
    static void LoginDayCount(int count);
    static void LevelPlayCount(int count);
    static void GameTestSegment(const std::string& version, int index);
    // ButtonVideoAd reports each press that starts a video, but only the first press made while
    // none is ready.
    static void AdsRewardVideoClick(Location location, ButtonName button);
    // Sent by AdsManager once the outcome is known; `success` is false for a video that ended
    // without a reward.
    static void AdsRewardVideoEnd(Location location, ButtonName button, bool success);

private:
    // Being inline, this is one flag shared by every source file that includes the header.
    static inline bool _enabled = false;
};

}  // namespace Game

// The strings repeat the enumerator names by hand, so a rename has to be made in both places.
RQ_ENUM_NAMES(Game::AnalyticsManager::Location, {"Popup_LevelResult", Game::AnalyticsManager::Location::Popup_LevelResult},
              {"Popup_Settings", Game::AnalyticsManager::Location::Popup_Settings},
              {"Popup_Shop", Game::AnalyticsManager::Location::Popup_Shop},
              {"Popup_LuckySpin", Game::AnalyticsManager::Location::Popup_LuckySpin},
              {"Popup_ResourceAd", Game::AnalyticsManager::Location::Popup_ResourceAd},
              {"Popup_DailyReward", Game::AnalyticsManager::Location::Popup_DailyReward},
              {"Popup_LevelSelection", Game::AnalyticsManager::Location::Popup_LevelSelection},
              {"Popup_FreeSkin", Game::AnalyticsManager::Location::Popup_FreeSkin},
              {"Popup_Revive", Game::AnalyticsManager::Location::Popup_Revive},
              {"Scene_Menu", Game::AnalyticsManager::Location::Scene_Menu},
              {"Scene_Game", Game::AnalyticsManager::Location::Scene_Game})
RQ_ENUM_NAMES(Game::AnalyticsManager::ButtonName, {"Default", Game::AnalyticsManager::ButtonName::Default},
              {"Coin", Game::AnalyticsManager::ButtonName::Coin}, {"Live", Game::AnalyticsManager::ButtonName::Live},
              {"TrySkin", Game::AnalyticsManager::ButtonName::TrySkin},
              {"UnlockSkin", Game::AnalyticsManager::ButtonName::UnlockSkin},
              {"Play", Game::AnalyticsManager::ButtonName::Play}, {"Replay", Game::AnalyticsManager::ButtonName::Replay},
              {"Home", Game::AnalyticsManager::ButtonName::Home},
              {"SkipLevel", Game::AnalyticsManager::ButtonName::SkipLevel},
              {"Magnet", Game::AnalyticsManager::ButtonName::Magnet})
