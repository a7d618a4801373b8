// The player's progress and the meta-game clocks, persisted as "Game.DataMain". Every accessor
// loads the block on first use; setters store values unchanged (no clamping, no event).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/data/FieldTraitsExtra.h"
#include "framework/core/data/PDataBlock.h"
#include "game/data/DataRecords.h"
#include "game/data/DateTime.h"

namespace Game {

class DataMain : public PFramework::PDataBlock<DataMain> {
public:
    static void Reflect(rq::TypeBuilder<DataMain>& t);
    void Init() override;

    [[nodiscard]] static DateTime GameOpenTime() { return DateTime::FromTicks(Instance()._gameOpenTime); }
    [[nodiscard]] static int GameOpenCount() { return Instance()._gameOpenCount; }
    static void SetGameOpenCount(int v) { Instance()._gameOpenCount = v; }
    [[nodiscard]] static bool GameRated() { return Instance()._gameRated; }
    static void SetGameRated(bool v) { Instance()._gameRated = v; }
    [[nodiscard]] static int GameTestSegment() { return Instance()._gameTestSegment; }
    static void SetGameTestSegment(int v) { Instance()._gameTestSegment = v; }
    [[nodiscard]] static const std::string& GameVersion() { return Instance()._gameVersion; }
    [[nodiscard]] static int LevelIndex() { return Instance()._levelIndex; }
    static void SetLevelIndex(int v) { Instance()._levelIndex = v; }
    [[nodiscard]] static int LevelPlayCount() { return Instance()._levelPlayCount; }
    static void SetLevelPlayCount(int v) { Instance()._levelPlayCount = v; }
    [[nodiscard]] static int SkinID() { return Instance()._skinID; }
    // The skin being left becomes the last owned skin if it is owned; then the new id is stored.
    static void SetSkinID(int id);
    [[nodiscard]] static int SkinLastID() { return Instance()._skinLastID; }
    [[nodiscard]] static int SkinFreeCount() { return Instance()._skinFreeCount; }
    static void SetSkinFreeCount(int v) { Instance()._skinFreeCount = v; }
    [[nodiscard]] static DateTime DailyRewardTime() { return DateTime::FromTicks(Instance()._dailyRewardTime); }
    static void SetDailyRewardTime(DateTime t) { Instance()._dailyRewardTime = t.Ticks(); }
    [[nodiscard]] static int DailyRewardDayIndex() { return Instance()._dailyRewardDayIndex; }
    static void SetDailyRewardDayIndex(int v) { Instance()._dailyRewardDayIndex = v; }
    [[nodiscard]] static DateTime FortuneWheelTime() { return DateTime::FromTicks(Instance()._fortuneWheelTime); }
    static void SetFortuneWheelTime(DateTime t) { Instance()._fortuneWheelTime = t.Ticks(); }
    [[nodiscard]] static DateTime LiveTime() { return DateTime::FromTicks(Instance()._liveTime); }
    static void SetLiveTime(DateTime t) { Instance()._liveTime = t.Ticks(); }
    [[nodiscard]] static DateTime ShopDailyRewardTime() { return DateTime::FromTicks(Instance()._shopDailyRewardTime); }
    static void SetShopDailyRewardTime(DateTime t) { Instance()._shopDailyRewardTime = t.Ticks(); }
    [[nodiscard]] static int AdsVideoWatched() { return Instance()._adsVideoWatched; }
    static void SetAdsVideoWatched(int v) { Instance()._adsVideoWatched = v; }

    // A negative index means the current level. Creates (and so persists) a record on first request.
    // References stay valid: records are never removed while the block lives.
    [[nodiscard]] static DataLevel& GetLevelData(int levelIndex);
    // Counts over levels 0 .. TotalLevel - 1, creating their records on the way.
    [[nodiscard]] static int GetLevelCompletedCount();
    [[nodiscard]] static int GetLevelUnlockedCount();
    // A negative id means the current skin.
    [[nodiscard]] static DataSkin& GetSkinData(int skinID);
    // Grows the list with empty entries to giftID + 1 and fills the entry at giftID.
    // A negative id is a caller error (std::out_of_range).
    [[nodiscard]] static DataGift& GetGiftData(int giftID);
    static void UpdateSkinLastID();

    int64_t _gameOpenTime = 0;
    int _gameOpenCount = 0;
    bool _gameRated = false;
    int _gameTestSegment = 0;
    std::string _gameVersion;
    int _levelIndex = 0;
    std::map<int, DataLevel> _levelDatas;
    int _levelPlayCount = 0;
    int _skinID = 0;
    int _skinLastID = 0;
    int _skinFreeCount = 0;
    std::map<int, DataSkin> _skinDatas;
    int64_t _dailyRewardTime = 0;
    int _dailyRewardDayIndex = 0;
    int64_t _fortuneWheelTime = 0;
    int64_t _liveTime = 0;
    int64_t _shopDailyRewardTime = 0;
    int _adsVideoWatched = 0;
    std::vector<std::shared_ptr<DataGift>> _gifts;

private:
    void RepairSelection();
};

}  // namespace Game
