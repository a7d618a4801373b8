/*
 * Waits for the level to be built and, on a boss level, dresses the portrait and switches the
 * intro on. It only listens between Start and OnDestroy, and a null or ordinary level leaves
 * everything as it was.
 */
#include "game/ui/hud/UIBossAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "framework/core/Messenger.h"
#include "game/level/LevelScript.h"
#include "game/ui/hud/BossPortrait.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void UIBossAnimation::Reflect(rq::TypeBuilder<UIBossAnimation>& t) {
    t.Field("_objIntro", &UIBossAnimation::_objIntro).Field("_sgBoss", &UIBossAnimation::_sgBoss);
}

void UIBossAnimation::Start() {
    Messenger::AddListener(GameEvent::Level_Construct, this, &UIBossAnimation::GameEvent_LevelConstruct);
}

void UIBossAnimation::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &UIBossAnimation::GameEvent_LevelConstruct);
}

void UIBossAnimation::GameEvent_LevelConstruct(LevelScript* level) {
    if (!level || !level->IsBossFight()) return;
    // Done before the intro is activated, so it appears with the boss's look already applied. The
    // result is ignored: without a rig to copy, the intro still shows.
    if (rq::SkeletonGraphic* portrait = _sgBoss.get()) CopyBossPortrait(*level, *portrait);
    if (rq::GameObject* intro = _objIntro.get()) intro->SetActive(true);
}

}  // namespace Game

RQ_COMPONENT(Game::UIBossAnimation, PFramework::CacheComponent)
