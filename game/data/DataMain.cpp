/*
 * Fills in and repairs the saved progress block, and hands out its per-level, per-skin and
 * per-gift records. Init runs first-time setup on top of whatever the block already holds, then
 * RepairSelection checks the chosen level and skin against the result. The static methods all work
 * on the one object from Instance(), and the record getters create what is missing, so even a read
 * can add an entry.
 */
#include "game/data/DataMain.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "game/data/GameHelper.h"
#include "framework/core/utils/PRandom.h"
#include "game/data/PlayerSkinConfig.h"

namespace Game {

void DataMain::Reflect(rq::TypeBuilder<DataMain>& t) {
    t.Field("_gameOpenTime", &DataMain::_gameOpenTime)
        .Field("_gameOpenCount", &DataMain::_gameOpenCount)
        .Field("_gameRated", &DataMain::_gameRated)
        .Field("_gameTestSegment", &DataMain::_gameTestSegment)
        .Field("_gameVersion", &DataMain::_gameVersion)
        .Field("_levelIndex", &DataMain::_levelIndex)
        .Field("_levelDatas", &DataMain::_levelDatas)
        .Field("_levelPlayCount", &DataMain::_levelPlayCount)
        .Field("_skinID", &DataMain::_skinID)
        .Field("_skinLastID", &DataMain::_skinLastID)
        .Field("_skinFreeCount", &DataMain::_skinFreeCount)
        .Field("_skinDatas", &DataMain::_skinDatas)
        .Field("_dailyRewardTime", &DataMain::_dailyRewardTime)
        .Field("_dailyRewardDayIndex", &DataMain::_dailyRewardDayIndex)
        .Field("_fortuneWheelTime", &DataMain::_fortuneWheelTime)
        .Field("_liveTime", &DataMain::_liveTime)
        .Field("_shopDailyRewardTime", &DataMain::_shopDailyRewardTime)
        .Field("_adsVideoWatched", &DataMain::_adsVideoWatched)
        .Field("_gifts", &DataMain::_gifts);
}

void DataMain::Init() {
    // The base Init comes first; the steps after it only fill values still at zero or empty, so a
    // stored open time, segment or version is kept.
    PDataBlock::Init();
    if (_gameOpenTime == 0) _gameOpenTime = DateTime::UtcNow().Ticks();
    // 0 means no segment has been drawn yet, which is why the range starts at 1.
    if (_gameTestSegment == 0) _gameTestSegment = PFramework::PRandom::Range(1, 11);
    if (_gameVersion.empty()) _gameVersion = rq::Application::version();
    _levelDatas[0].Unlock();
    // With three entries in the premium list, ids 0, 1 and 2 are unlocked; with an empty list,
    // only id 0.
    const int premium = static_cast<int>(PlayerSkinConfig::ListSkinPremium().size());
    // Skin 0 is the default skin even without a catalogue.
    for (int id = 0; id < std::max(premium, 1); ++id) _skinDatas[id].Unlock();
    // Has to follow the unlocks above, because ownership is read from the records they set.
    RepairSelection();
}

// A damaged or hand-edited file must not leave the game pointing at a level or skin that does not
// exist: everything downstream (level building, skin drawing) indexes with these.
void DataMain::RepairSelection() {
    if (_levelIndex < 0) _levelIndex = 0;
    // Uses find rather than operator[], so testing an id does not add a record for it.
    auto owned = [this](int id) {
        auto it = _skinDatas.find(id);
        return PlayerSkinConfig::IsValidSkinID(id) && it != _skinDatas.end() && it->second.IsUnlocked();
    };
    // The last skin is repaired first because the current one falls back to it: with an unowned
    // last skin 7 and an invalid current skin 99, both end at 0. A current skin that is valid but
    // not owned is kept.
    if (!owned(_skinLastID)) _skinLastID = 0;
    if (!PlayerSkinConfig::IsValidSkinID(_skinID)) _skinID = _skinLastID;
}

void DataMain::SetSkinID(int id) {
    // Must run before the assignment, since it reads the skin being left. Going from owned skin 2
    // to unowned 5 and then to 6 leaves the last skin at 2.
    UpdateSkinLastID();
    Instance()._skinID = id;
}

void DataMain::UpdateSkinLastID() {
    DataMain& d = Instance();
    if (GetSkinData(d._skinID).IsUnlocked()) d._skinLastID = d._skinID;
}

DataLevel& DataMain::GetLevelData(int levelIndex) {
    DataMain& d = Instance();
    if (levelIndex < 0) levelIndex = d._levelIndex;
    // Inserting into a std::map does not move its other nodes, so a reference held by a caller
    // survives later calls that add levels.
    return d._levelDatas[levelIndex];
}

int DataMain::GetLevelCompletedCount() {
    int n = 0;
    for (int i = 0, total = GameHelper::TotalLevel(); i < total; ++i) n += GetLevelData(i).IsCompleted() ? 1 : 0;
    return n;
}

int DataMain::GetLevelUnlockedCount() {
    int n = 0;
    for (int i = 0, total = GameHelper::TotalLevel(); i < total; ++i) n += GetLevelData(i).IsUnlocked() ? 1 : 0;
    return n;
}

DataSkin& DataMain::GetSkinData(int skinID) {
    DataMain& d = Instance();
    if (skinID < 0) skinID = d._skinID;
    return d._skinDatas[skinID];
}

DataGift& DataMain::GetGiftData(int giftID) {
    if (giftID < 0) throw std::out_of_range("DataMain::GetGiftData: negative gift id");
    auto& gifts = Instance()._gifts;
    // Asking for gift 3 on an empty list grows it to four entries and fills only the last; entries
    // 0 to 2 stay null, so code that walks _gifts directly must test each pointer. The returned
    // DataGift lives on the heap, so later growth of the vector does not move it.
    if (gifts.size() < static_cast<size_t>(giftID) + 1) gifts.resize(static_cast<size_t>(giftID) + 1);
    auto& entry = gifts[static_cast<size_t>(giftID)];
    if (!entry) entry = std::make_shared<DataGift>();
    return *entry;
}

}  // namespace Game

RQ_RECORD(Game::DataMain, void)
