#include "game/player/render/CharacterSkin.h"

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonGraphic.h"

namespace Game {

void CharacterSkin::Reflect(rq::TypeBuilder<CharacterSkin>& t) {
    t.Field("_strAnimHappy", &CharacterSkin::_strAnimHappy)
        .Field("_strAnimSad", &CharacterSkin::_strAnimSad)
        .Field("_strAnimIdle", &CharacterSkin::_strAnimIdle);
}

bool CharacterSkin::FindSkeleton() {
    if (!_looked) {
        _looked = true;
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

void CharacterSkin::PlayHappy() {
    WithRig([&](auto& rig) { rig.SetAnimation(_strAnimHappy, true, 0); });
}
void CharacterSkin::PlaySad() {
    WithRig([&](auto& rig) { rig.SetAnimation(_strAnimSad, true, 0); });
}
void CharacterSkin::PlayIdle() {
    WithRig([&](auto& rig) { rig.SetAnimation(_strAnimIdle, true, 0); });
}
void CharacterSkin::SetColor(rq::Color color) {
    WithRig([&](auto& rig) { rig.SetColor(color); });
}

}  // namespace Game

RQ_COMPONENT(Game::CharacterSkin, PFramework::CacheComponent)
