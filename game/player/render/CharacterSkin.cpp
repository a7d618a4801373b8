#include "game/player/render/CharacterSkin.h"

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonGraphic.h"

namespace Game {

void CharacterSkin::Reflect(rq::TypeBuilder<CharacterSkin>& t) {
    t.Field("_strAnimHappy", &CharacterSkin::_strAnimHappy)
        .Field("_strAnimSad", &CharacterSkin::_strAnimSad)
        .Field("_strAnimIdle", &CharacterSkin::_strAnimIdle);
}

// Looked for again while there is none, so a preview whose rig is added later still finds it.
bool CharacterSkin::FindSkeleton() {
    if (!_skeleton && !_worldSkeleton) {
        _skeleton = CacheObject()->GetComponentInChildren<rq::SkeletonGraphic>(true);
        if (!_skeleton) _worldSkeleton = CacheObject()->GetComponentInChildren<rq::SkeletonAnimation>(true);
    }
    return _skeleton || _worldSkeleton;
}

template <class F>
void CharacterSkin::WithRig(F&& f) {
    if (!FindSkeleton()) return;
    if (rq::SkeletonGraphic* g = _skeleton.get()) f(*g);
    else if (rq::SkeletonAnimation* w = _worldSkeleton.get()) f(*w);
}

void CharacterSkin::SetSkin(const std::string& strSkin) {
    WithRig([&](auto& rig) {
        rig.SetSkin(strSkin);
        rig.SetToSetupPose();
    });
}

// Moods belong to the interface preview: a world rig only wears the skin and the tint.
void CharacterSkin::PlayMood(const std::string& anim) {
    FindSkeleton();
    if (rq::SkeletonGraphic* g = _skeleton.get()) g->SetAnimation(anim, true, 0);
}
void CharacterSkin::PlayHappy() { PlayMood(_strAnimHappy); }
void CharacterSkin::PlaySad() { PlayMood(_strAnimSad); }
void CharacterSkin::PlayIdle() { PlayMood(_strAnimIdle); }
void CharacterSkin::SetColor(rq::Color color) {
    WithRig([&](auto& rig) { rig.SetColor(color); });
}

}  // namespace Game

RQ_COMPONENT(Game::CharacterSkin, PFramework::CacheComponent)
