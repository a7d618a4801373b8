#include "game/data/EffectFactory.h"

namespace Game {

RQ_RECORD(Game::EffectFactory, rq::Asset)

void EffectFactory::Reflect(rq::TypeBuilder<EffectFactory>& t) {
    t.Field("_fxPlayerDie", &EffectFactory::_fxPlayerDie)
        .Field("_fxPlayerRevive", &EffectFactory::_fxPlayerRevive)
        .Field("_fxEnemyDie", &EffectFactory::_fxEnemyDie);
}

rq::GameObject* EffectFactory::FxPlayerDie() { return Instance() ? Instance()->_fxPlayerDie.get() : nullptr; }
rq::GameObject* EffectFactory::FxPlayerRevive() { return Instance() ? Instance()->_fxPlayerRevive.get() : nullptr; }
rq::GameObject* EffectFactory::FxEnemyDie() { return Instance() ? Instance()->_fxEnemyDie.get() : nullptr; }

}  // namespace Game
