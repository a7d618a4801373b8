// Effect templates by role, from SingletonAssets/Game.EffectFactory. Null when not authored (or
// when the template cannot be built, which is reported).
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/SingletonAsset.h"
#include "game/data/TemplateRef.h"

namespace Game {

class EffectFactory : public PFramework::SingletonAsset<EffectFactory> {
public:
    static void Reflect(rq::TypeBuilder<EffectFactory>& t);

    [[nodiscard]] static rq::GameObject* FxPlayerDie();
    [[nodiscard]] static rq::GameObject* FxPlayerRevive();
    [[nodiscard]] static rq::GameObject* FxEnemyDie();

    TemplateRef _fxPlayerDie;
    TemplateRef _fxPlayerRevive;
    TemplateRef _fxEnemyDie;

private:
    static rq::GameObject* Ref(TemplateRef EffectFactory::*field, const char* name);
};

}  // namespace Game
