// Tuning values, from SingletonAssets/Game.GameConfig. Every getter returns the authored field;
// without an authored asset the code defaults stand. Authored values out of range (a level count
// of 0, no ground layers) are reported as content errors once and replaced by the defaults.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "framework/core/SingletonAsset.h"
#include "game/data/MapConfig.h"
#include "game/data/NotificationConfig.h"
#include "game/data/PlayerPhysicsConfig.h"

namespace Game {

// Holds the game's tuning values and serves them through static getters, so callers need no
// instance and cannot change a value through them. The getters share the private Get(), which also
// triggers the range check, so reading a field through Instance() directly can return a value not
// yet repaired. The member initialisers serve twice, as the values used without an asset and as
// the replacements for rejected ones.
class PlayerSkinConfig;

class GameConfig : public PFramework::SingletonAsset<GameConfig> {
public:
    static void Reflect(rq::TypeBuilder<GameConfig>& t);

    [[nodiscard]] static int PlayerHealth() { return Get()._playerHealth; }
    [[nodiscard]] static float PlayerInvulnerableDuration() { return Get()._playerInvulnerableDuration; }
    // Inside this class the plain name means this function, so the type has to be written with its
    // full ::Game:: path. The result is null when the asset names no skin config, so callers must
    // test it.
    [[nodiscard]] static const ::Game::PlayerSkinConfig* PlayerSkinConfig() { return Get()._playerSkinConfig; }
    [[nodiscard]] static const ::Game::PlayerPhysicsConfig& PlayerPhysicsConfig() { return Get()._playerPhysicsConfig; }
    [[nodiscard]] static int EnemyBossHealth() { return Get()._enemyBossHealth; }
    [[nodiscard]] static rq::LayerMask LayerMaskGround() { return Get()._layerMaskGround; }
    [[nodiscard]] static rq::LayerMask LayerMaskPlatform() { return Get()._layerMaskPlatform; }
    [[nodiscard]] static rq::LayerMask LayerMaskObject() { return Get()._layerMaskObject; }
    [[nodiscard]] static rq::LayerMask LayerMaskPlayer() { return Get()._layerMaskPlayer; }
    [[nodiscard]] static const std::vector<MapConfig>& MapConfigs() { return Get()._mapConfigs; }
    // At least 1 after the repair, so it can be used as a divisor.
    [[nodiscard]] static int MapLevelCount() { return Get()._mapLevelCount; }
    [[nodiscard]] static int LiveMax() { return Get()._liveMax; }
    [[nodiscard]] static float DailyRewardDuration() { return Get()._dailyRewardDuration; }
    [[nodiscard]] static float FortuneWheelDuration() { return Get()._fortuneWheelDuration; }
    [[nodiscard]] static float ShopRewardDuration() { return Get()._shopRewardDuration; }
    [[nodiscard]] static const NotificationConfig& NotificationFirst() { return Get()._notificationFirst; }
    [[nodiscard]] static const std::vector<NotificationConfig>& NotificationConfigs() { return Get()._notificationConfigs; }
    [[nodiscard]] static int RateGameLevelIndex() { return Get()._rateGameLevelIndex; }
    [[nodiscard]] static int RateGameRepeatLevelCount() { return Get()._rateGameRepeatLevelCount; }
    [[nodiscard]] static int FreeSkinLevelIndex() { return Get()._freeSkinLevelIndex; }
    [[nodiscard]] static int FreeSkinRepeatLevelCount() { return Get()._freeSkinRepeatLevelCount; }

    // Each default here must itself pass the minimum that Repair demands for its field, since a
    // rejected value is replaced by it without a second check.
    int _playerHealth = 3;
    float _playerInvulnerableDuration = 0;
    ::Game::PlayerSkinConfig* _playerSkinConfig = nullptr;
    ::Game::PlayerPhysicsConfig _playerPhysicsConfig;
    int _enemyBossHealth = 6;
    rq::LayerMask _layerMaskGround;
    rq::LayerMask _layerMaskPlatform;
    rq::LayerMask _layerMaskObject;
    rq::LayerMask _layerMaskPlayer;
    std::vector<MapConfig> _mapConfigs;
    int _mapLevelCount = 40;
    int _liveMax = 5;
    // Taken as seconds, the unit Cooldown::Remaining works in, 82800 is 23 hours: a reward used at
    // 20:00 is ready at 19:00 the next day.
    float _dailyRewardDuration = 82800;
    float _fortuneWheelDuration = 82800;
    float _shopRewardDuration = 82800;
    NotificationConfig _notificationFirst;
    std::vector<NotificationConfig> _notificationConfigs;
    int _rateGameLevelIndex = 0;
    int _rateGameRepeatLevelCount = 0;
    int _freeSkinLevelIndex = 0;
    int _freeSkinRepeatLevelCount = 0;

private:
    static const GameConfig& Get();
    void Repair();
    // Only compared with the current asset and never dereferenced, so it may outlive the object it
    // was taken from.
    static inline const GameConfig* _repaired = nullptr;
    // The starting value does not matter: _repaired begins as null, which differs from any loaded
    // asset, so the first load is checked in any case.
    static inline uint64_t _repairedGeneration = 0;
};

}  // namespace Game
