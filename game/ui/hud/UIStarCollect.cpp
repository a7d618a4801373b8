/*
 * Hands each collected star to a slot animation in the order the stars arrive. Awake hides the
 * slots, and each shows itself again when its Construct runs. Both listeners are added in Start
 * and removed in OnDestroy.
 */
#include "game/ui/hud/UIStarCollect.h"

#include <algorithm>

#include "framework/core/Messenger.h"
#include "game/level/LevelScript.h"
#include "game/ui/hud/UIStarCollectAnimation.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void UIStarCollect::Reflect(rq::TypeBuilder<UIStarCollect>& t) {
    t.Field("_starCollectAnimations", &UIStarCollect::_starCollectAnimations);
}

void UIStarCollect::Awake() {
    for (auto& anim : _starCollectAnimations)
        if (anim) anim->gameObject()->SetActive(false);
}

void UIStarCollect::Start() {
    Messenger::AddListener(GameEvent::Star_Collected, this, &UIStarCollect::GameEvent_StarCollected);
    Messenger::AddListener(GameEvent::Level_Construct, this, &UIStarCollect::GameEvent_LevelConstruct);
}

void UIStarCollect::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Star_Collected, this, &UIStarCollect::GameEvent_StarCollected);
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &UIStarCollect::GameEvent_LevelConstruct);
}

void UIStarCollect::GameEvent_LevelConstruct(LevelScript* level) {
    if (level && level->IsBossFight()) CacheObject()->SetActive(false);
}

void UIStarCollect::GameEvent_StarCollected(rq::Vector3 pos) {
    if (_starCollectAnimations.empty()) return;
    int last = static_cast<int>(_starCollectAnimations.size()) - 1;
    // With 3 slots the stars take indexes 0, 1 and 2, and a fourth star plays 2 again.
    if (UIStarCollectAnimation* anim = _starCollectAnimations[static_cast<size_t>(std::min(_index, last))].get())
        anim->Construct(pos);
    // Advances even when the slot's reference is none, so later stars keep their own slots.
    ++_index;
}

}  // namespace Game

RQ_COMPONENT(Game::UIStarCollect, PFramework::CacheComponent)
