/*
 * Reacts to two events: the ball's overlap, which ends the level, and the boss's health, which
 * brings a hidden finish back. Start builds the map's skin under this object and takes the
 * animation from its children, so both reactions depend on Start having run. The component's
 * enabled flag decides whether an overlap counts.
 */
#include "game/level/Finish.h"

#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "game/data/MapConfig.h"
#include "game/level/FinishAnimation.h"
#include "game/level/FinishEffect.h"
#include "game/level/GameStatic.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void Finish::Reflect(rq::TypeBuilder<Finish>& t) { t.Field("_offset", &Finish::_offset); }

void Finish::Awake() { _finishEffect = GetComponent<FinishEffect>(); }

void Finish::Start() {
    // Registered before the object may be switched off below and removed only in OnDestroy, so the
    // listener outlasts the hidden phase.
    Messenger::AddListener(GameEvent::Boss_Health, this, &Finish::GameEvent_BossHealth);
    LevelScript* level = GameStatic::LevelScript();
    if (level && level->IsBossFight()) CacheObject()->SetActive(false);
    CreateSkin();
    // Has to follow CreateSkin, since the animation may sit on the skin just added. Inactive
    // children count because a boss level's finish is already off here.
    _finishAnimation = CacheObject()->GetComponentInChildren<FinishAnimation>(true);
}

void Finish::OnDestroy() { Messenger::RemoveListener(GameEvent::Boss_Health, this, &Finish::GameEvent_BossHealth); }

void Finish::CreateSkin() {
    const MapConfig* map = GameStatic::MapConfig();
    const rq::GameObject* skin = map ? map->ObjFinishSkin() : nullptr;
    if (!skin) return;
    const rq::Transform* own = skin->transform();
    rq::GameObject* copy = rq::Instantiate(skin, CacheTransform());
    // Gives the copy the template's own local offset and scale, now relative to the finish: a
    // template at (0, 1, 0) sits one unit above it.
    copy->transform()->SetLocalPosition(own->localPosition());
    copy->transform()->SetLocalScale(own->localScale());
}

void Finish::OnOverlapEnter(PlayerScript* player) {
    if (!enabled() || !player) return;
    player->Finish(Destination());
    Messenger::Broadcast(GameEvent::Level_Finish);
    if (_finishAnimation) _finishAnimation->PlayOpen();
    if (_finishEffect) _finishEffect->Play();
}

void Finish::GameEvent_BossHealth(int health) {
    if (health > 0) return;
    CacheObject()->SetActive(true);
    // Not touchable while it grows in.
    SetEnabled(false);
    if (!_finishAnimation) {
        SetEnabled(true);
        return;
    }
    // The callback fires later, so it holds a reference it can test in case the finish is
    // destroyed meanwhile.
    rq::Ref<Finish> self = this;
    _finishAnimation->PlayAppear().OnComplete([self] {
        if (self) self->SetEnabled(true);
    });
}

}  // namespace Game

RQ_COMPONENT(Game::Finish, PFramework::CacheComponent)
