/*
 * Plays named animations on a skeleton found among the children, with a single timer that brings
 * timed ones back to idle. The Play methods funnel into PlayAnim, whose duration argument decides
 * looping and return. The drown event is heard here directly, alongside the enemy script's own
 * handling of it.
 */
#include "game/enemies/EnemyRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/player/CharacterDrownable.h"

namespace Game {

void EnemyRenderer::Reflect(rq::TypeBuilder<EnemyRenderer>& t) {
    t.Field("_strAnimIdle", &EnemyRenderer::_strAnimIdle)
        .Field("_strAnimDrown", &EnemyRenderer::_strAnimDrown)
        .Field("_strAnimAngry", &EnemyRenderer::_strAnimAngry)
        .Field("_strAnimStun", &EnemyRenderer::_strAnimStun)
        .Field("_strAnimHit", &EnemyRenderer::_strAnimHit)
        .Field("_strAnimUp", &EnemyRenderer::_strAnimUp)
        .Field("_strAnimDown", &EnemyRenderer::_strAnimDown)
        .Field("_strAnimDie", &EnemyRenderer::_strAnimDie)
        .Field("_strAnimAttack", &EnemyRenderer::_strAnimAttack);
}

void EnemyRenderer::Awake() { _skeletonAnimation = CacheObject()->GetComponentInChildren<rq::SkeletonAnimation>(true); }

void EnemyRenderer::Start() {
    if (auto* drownable = GetComponent<CharacterDrownable>())
        drownable->OnDrown.Add(this, &EnemyRenderer::CharacterDrownable_OnDrown);
}

void EnemyRenderer::OnDestroy() {
    if (auto* drownable = GetComponent<CharacterDrownable>()) drownable->OnDrown.Remove(this, &EnemyRenderer::CharacterDrownable_OnDrown);
    _tween.Kill();
}

void EnemyRenderer::PlayAnim(const std::string& strAnim, float duration) {
    if (!_skeletonAnimation || strAnim.empty()) return;
    _skeletonAnimation->SetAnimation(strAnim, duration > 0, 0);
    // Zero is replaced by the clip's length after the loop flag was taken from it: a 0.4 second
    // hit plays once and returns to idle at 0.4.
    if (duration == 0) duration = _skeletonAnimation->GetDuration(strAnim);
    // A timer left from the previous animation would cut this one short. A negative duration
    // starts no new one, so the last pose stays.
    _tween.Kill();
    if (duration > 0) _tween = rq::Tween::DelayedCall(duration, [this] { Idle(); }).SetLink(this);
}

void EnemyRenderer::Idle() {
    if (_skeletonAnimation && !_strAnimIdle.empty()) _skeletonAnimation->SetAnimation(_strAnimIdle, true, 0);
}

void EnemyRenderer::PlayAngry() {
    // A pending return to idle means a timed animation is still showing; angry neither interrupts
    // it nor restarts itself.
    if (_tween.IsActive()) return;
    PlayAnim(_strAnimAngry, 0);
}

void EnemyRenderer::SetSkin(const std::string& strSkin) {
    if (_skeletonAnimation && !strSkin.empty()) _skeletonAnimation->SetSkin(strSkin);
}

void EnemyRenderer::CharacterDrownable_OnDrown() { PlayAnim(_strAnimDrown, -1); }

std::string EnemyRenderer::CurrentAnimation() const {
    if (!_skeletonAnimation) return {};
    // Track 0 can be without an entry, hence the null checks.
    auto* entry = _skeletonAnimation->state().GetCurrent(0);
    return entry && entry->animation ? entry->animation->name : std::string{};
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyRenderer, PFramework::CacheComponent)
