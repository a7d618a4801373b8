/*
 * Loads the tuning values into reflected fields and makes sure the getters do not read an
 * unchecked asset. Each getter goes through Get(), which picks the loaded asset or the code
 * defaults and runs Repair the first time it meets a given load. Repair changes the loaded object
 * in memory, so later reads see corrected values without checking again.
 */
#include "game/data/GameConfig.h"

#include "game/data/PlayerSkinConfig.h"

#include <cmath>
#include <string>

#include "engine/core/Failure.h"

namespace Game {

void GameConfig::Reflect(rq::TypeBuilder<GameConfig>& t) {
    t.Field("_playerHealth", &GameConfig::_playerHealth)
        .Field("_playerInvulnerableDuration", &GameConfig::_playerInvulnerableDuration)
        .Field("_playerSkinConfig", &GameConfig::_playerSkinConfig)
        .Field("_playerPhysicsConfig", &GameConfig::_playerPhysicsConfig)
        .Field("_enemyBossHealth", &GameConfig::_enemyBossHealth)
        .Field("_layerMaskGround", &GameConfig::_layerMaskGround)
        .Field("_layerMaskPlatform", &GameConfig::_layerMaskPlatform)
        .Field("_layerMaskObject", &GameConfig::_layerMaskObject)
        .Field("_layerMaskPlayer", &GameConfig::_layerMaskPlayer)
        .Field("_mapConfigs", &GameConfig::_mapConfigs)
        .Field("_mapLevelCount", &GameConfig::_mapLevelCount)
        .Field("_liveMax", &GameConfig::_liveMax)
        .Field("_dailyRewardDuration", &GameConfig::_dailyRewardDuration)
        .Field("_fortuneWheelDuration", &GameConfig::_fortuneWheelDuration)
        .Field("_shopRewardDuration", &GameConfig::_shopRewardDuration)
        .Field("_notificationFirst", &GameConfig::_notificationFirst)
        .Field("_notificationConfigs", &GameConfig::_notificationConfigs)
        .Field("_rateGameLevelIndex", &GameConfig::_rateGameLevelIndex)
        .Field("_rateGameRepeatLevelCount", &GameConfig::_rateGameRepeatLevelCount)
        .Field("_freeSkinLevelIndex", &GameConfig::_freeSkinLevelIndex)
        .Field("_freeSkinRepeatLevelCount", &GameConfig::_freeSkinRepeatLevelCount);
}

namespace {
constexpr const char* kFile = "SingletonAssets/Game.GameConfig.json";

// The value, the minimum and the fallback share one type T, so float fields need literals such as
// 0.0f; a plain 0 would not compile. The fallback itself is not checked and has to meet the
// minimum.
template <class T>
void AtLeast(T& value, T min, T fallback, const char* field) {
    // The finite test is needed for infinity, which would pass the comparison with the minimum. A
    // _mapLevelCount of 0 fails against 1, is reported and becomes 40.
    if (std::isfinite(static_cast<double>(value)) && value >= min) return;
    rq::Log::ContentError(std::string(kFile) + ": " + field + ": " + std::to_string(value) + " is not at least " +
                          std::to_string(min) + "; " + std::to_string(fallback) + " is used");
    value = fallback;
}
}  // namespace

// Values the game divides by, counts down from or indexes with: out of range, they are reported
// and replaced by the code defaults, so the game stays playable.
void GameConfig::Repair() {
    // A default-constructed object supplies the fallbacks, so they follow the member initialisers
    // in the header and are not written twice.
    const GameConfig d;
    AtLeast(_playerHealth, 1, d._playerHealth, "_playerHealth");
    AtLeast(_playerInvulnerableDuration, 0.0f, d._playerInvulnerableDuration, "_playerInvulnerableDuration");
    AtLeast(_enemyBossHealth, 1, d._enemyBossHealth, "_enemyBossHealth");
    AtLeast(_mapLevelCount, 1, d._mapLevelCount, "_mapLevelCount");
    AtLeast(_liveMax, 0, d._liveMax, "_liveMax");
    AtLeast(_dailyRewardDuration, 1.0f, d._dailyRewardDuration, "_dailyRewardDuration");
    AtLeast(_fortuneWheelDuration, 1.0f, d._fortuneWheelDuration, "_fortuneWheelDuration");
    AtLeast(_shopRewardDuration, 1.0f, d._shopRewardDuration, "_shopRewardDuration");
    AtLeast(_rateGameLevelIndex, 0, d._rateGameLevelIndex, "_rateGameLevelIndex");
    AtLeast(_rateGameRepeatLevelCount, 0, d._rateGameRepeatLevelCount, "_rateGameRepeatLevelCount");
    AtLeast(_freeSkinLevelIndex, 0, d._freeSkinLevelIndex, "_freeSkinLevelIndex");
    AtLeast(_freeSkinRepeatLevelCount, 0, d._freeSkinRepeatLevelCount, "_freeSkinRepeatLevelCount");
    // Only reported: there is no default theme to put in, so the list stays empty and users of
    // MapConfigs() must allow for that.
    if (_mapConfigs.empty()) rq::Log::ContentError(std::string(kFile) + ": _mapConfigs: the list is empty; levels have no map theme");
    // Only the ground mask gets a replacement; the platform, object and player masks are left as
    // authored.
    if (_layerMaskGround.value == 0) {
        rq::Log::ContentError(std::string(kFile) + ": _layerMaskGround: names no layer; Ground, Platform and Object are used");
        _layerMaskGround = rq::LayerMask::GetMask({"Ground", "Platform", "Object"});
    }
}

const GameConfig& GameConfig::Get() {
    static const GameConfig defaults;
    GameConfig* c = Instance();
    if (!c) return defaults;
    // Once per loaded asset: a reload (tests, another asset root) is checked again.
    if (c != _repaired || _repairedGeneration != rq::ContentLoader::cacheGeneration()) {
        // Both marks are set before Repair runs, so a getter called during it gets this object
        // back instead of starting a second repair.
        _repaired = c;
        _repairedGeneration = rq::ContentLoader::cacheGeneration();
        c->Repair();
    }
    return *c;
}

}  // namespace Game

RQ_RECORD(Game::GameConfig, rq::Asset)
