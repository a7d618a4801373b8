/*
 * Registers the water look's fields by name for reflection and the class as an asset record; each
 * wave's own fields are registered in its struct.
 */
#include "game/level/water/WaterConfig.h"

namespace Game {

void WaterConfig::Reflect(rq::TypeBuilder<WaterConfig>& t) {
    t.Field("_frontWave", &WaterConfig::_frontWave)
        .Field("_backWave", &WaterConfig::_backWave)
        .Field("_waterColor", &WaterConfig::_waterColor)
        .Field("_bubbleDepth", &WaterConfig::_bubbleDepth)
        .Field("_bubbleColor", &WaterConfig::_bubbleColor)
        .Field("_bubbleRate", &WaterConfig::_bubbleRate);
}

}  // namespace Game

RQ_RECORD(Game::WaterConfig, rq::Asset)
