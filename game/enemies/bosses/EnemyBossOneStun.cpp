#include "game/enemies/bosses/EnemyBossOneStun.h"

#include "framework/core/audio/AudioManager.h"
// EnemyRenderer.h reads its rig through a handle and needs the rig type complete.
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneStun::Reflect(rq::TypeBuilder<EnemyBossOneStun>& t) {
    t.Field("_duration", &EnemyBossOneStun::_duration)
        .Field("_objStunTemplate", &EnemyBossOneStun::_objStunTemplate)
        .Field("_sfxStun", &EnemyBossOneStun::_sfxStun);
}

void EnemyBossOneStun::Init() {
    _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true);
    const rq::GameObject* stars = _objStunTemplate.get();
    if (!stars || _objStun) return;
    // Beside the boss rather than under it: the boss rolls, the stars stay upright over its head.
    rq::GameObject* copy = rq::Instantiate(stars, CacheTransform()->parent());
    copy->SetActive(false);
    _objStun = copy;
}

void EnemyBossOneStun::OnStart() {
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(_duration, [this] { Complete(); }).SetLink(this);
    if (EnemyRenderer* r = _enemyRenderer.get()) r->PlayStun(_duration);
    if (_sfxStun.Clip()) PFramework::AudioManager::Play(_sfxStun, false);
    if (rq::GameObject* s = _objStun.get()) {
        Follow();
        s->SetActive(true);
    }
}

void EnemyBossOneStun::OnStop() {
    if (rq::GameObject* s = _objStun.get()) s->SetActive(false);
    _tween.Kill();
}

void EnemyBossOneStun::Follow() {
    rq::GameObject* s = _objStun.get();
    const rq::GameObject* stars = _objStunTemplate.get();
    if (!s || !stars) return;
    s->transform()->SetPosition(Position() + stars->transform()->localPosition());
}

void EnemyBossOneStun::OnDestroy() {
    _tween.Kill();
    if (rq::GameObject* s = _objStun.get()) rq::Destroy(s);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneStun, Game::EnemyBossState)
