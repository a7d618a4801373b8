#include "game/data/EffectFactory.h"

namespace Game {

// A template that fails to load is reported and reads as none: the effect is not shown.
rq::GameObject* EffectFactory::Ref(TemplateRef EffectFactory::*field, const char* name) {
    const EffectFactory* f = Instance();
    return f ? (f->*field).TryGet(std::string("SingletonAssets/Game.EffectFactory.json: ") + name) : nullptr;
}

void EffectFactory::Reflect(rq::TypeBuilder<EffectFactory>& t) {
    t.Field("_fxPlayerDie", &EffectFactory::_fxPlayerDie)
        .Field("_fxPlayerRevive", &EffectFactory::_fxPlayerRevive)
        .Field("_fxEnemyDie", &EffectFactory::_fxEnemyDie);
}

rq::GameObject* EffectFactory::FxPlayerDie() { return Ref(&EffectFactory::_fxPlayerDie, "_fxPlayerDie"); }
rq::GameObject* EffectFactory::FxPlayerRevive() { return Ref(&EffectFactory::_fxPlayerRevive, "_fxPlayerRevive"); }
rq::GameObject* EffectFactory::FxEnemyDie() { return Ref(&EffectFactory::_fxEnemyDie, "_fxEnemyDie"); }

}  // namespace Game

RQ_RECORD(Game::EffectFactory, rq::Asset)
