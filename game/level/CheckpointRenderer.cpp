/*
 * Plays the activation animation once, then hands the rig over to the looping idle through a
 * delayed call timed to the clip's length. The pending call is kept in _tween, so a replay or the
 * component's destruction cancels it.
 */
#include "game/level/CheckpointRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/skeleton/SkeletonAnimation.h"

namespace Game {

void CheckpointRenderer::Reflect(rq::TypeBuilder<CheckpointRenderer>& t) {
    t.Field("_strAnimActive", &CheckpointRenderer::_strAnimActive)
        .Field("_strAnimActiveIdle", &CheckpointRenderer::_strAnimActiveIdle);
}

rq::SkeletonAnimation* CheckpointRenderer::Skeleton() {
    return CacheObject()->GetComponentInChildren<rq::SkeletonAnimation>(true);
}

void CheckpointRenderer::PlayActive() {
    // The rig is looked up at each call, inactive children included; without one nothing plays and
    // no call is scheduled.
    rq::SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton) return;
    skeleton->Initialize();
    skeleton->SetAnimation(_strAnimActive, false);
    const float duration = skeleton->GetDuration(_strAnimActive);
    // Drops an idle switch left from an earlier call, which would otherwise cut the restarted
    // animation short.
    _tween.Kill();
    rq::Ref<rq::SkeletonAnimation> rig = skeleton;
    _tween = rq::Tween::DelayedCall(duration, [this, rig] {
                 if (rig) rig->SetAnimation(_strAnimActiveIdle, true);
             }).SetLink(this);
}

void CheckpointRenderer::OnDestroy() { _tween.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::CheckpointRenderer, PFramework::CacheComponent)
