/*
 * Runs the dizzy state on the inherited timer: entering it starts the countdown, the rig's stun,
 * the sound and the stars, and leaving it hides the stars and cancels the countdown. Init has to
 * come first, because it makes the one copy that the other methods reach through _objStun.
 */
#include "game/enemies/bosses/EnemyBossOneStun.h"

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "framework/core/audio/AudioManager.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneStun::Reflect(rq::TypeBuilder<EnemyBossOneStun>& t) {
    t.Field("_objStunTemplate", &EnemyBossOneStun::_objStunTemplate)
        .Field("_sfxStun", &EnemyBossOneStun::_sfxStun);
}

void EnemyBossOneStun::Init() {
    EnemyBossTimedState::Init();
    const rq::GameObject* stars = _objStunTemplate.get();
    // A repeated Init keeps the first copy, so no second set of stars is left behind.
    if (!stars || _objStun) return;
    // Beside the boss rather than under it: the boss rolls, the stars stay upright over its head.
    rq::GameObject* copy = rq::Instantiate(stars, CacheTransform()->parent());
    copy->SetActive(false);
    _objStun = copy;
}

void EnemyBossOneStun::OnStart() {
    StartTimer();
    if (EnemyRenderer* r = Renderer()) r->PlayStun(_duration);
    if (_sfxStun.Clip()) PFramework::AudioManager::Play(_sfxStun, false);
    if (rq::GameObject* s = _objStun.get()) {
        // Placed before being shown, so the stars don't flash up where the last stun left them.
        Follow();
        s->SetActive(true);
    }
}

void EnemyBossOneStun::OnStop() {
    if (rq::GameObject* s = _objStun.get()) s->SetActive(false);
    EnemyBossTimedState::OnStop();
}

void EnemyBossOneStun::Follow() {
    rq::GameObject* s = _objStun.get();
    const rq::GameObject* stars = _objStunTemplate.get();
    if (!s || !stars) return;
    // The template's local position is the offset: (0, 1.5, 0) with the boss at (4, 2, 0) gives
    // (4, 3.5, 0).
    s->transform()->SetPosition(Position() + stars->transform()->localPosition());
}

void EnemyBossOneStun::OnDestroy() {
    EnemyBossTimedState::OnDestroy();
    // The copy is the boss's sibling, so it has to be destroyed separately.
    if (rq::GameObject* s = _objStun.get()) rq::Destroy(s);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneStun, Game::EnemyBossTimedState)
