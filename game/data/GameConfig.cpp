#include "game/data/GameConfig.h"

#include "game/data/PlayerSkinConfig.h"

namespace Game {

RQ_RECORD(Game::GameConfig, rq::Asset)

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

const GameConfig& GameConfig::Get() {
    static const GameConfig defaults;
    const GameConfig* c = Instance();
    return c ? *c : defaults;
}

}  // namespace Game
