/*
 * Dresses the skeleton rig and drives its animations on track 0. Each mood picks a random name,
 * plays it once and schedules the next pick through _tween, so at most one chain is meant to be
 * pending. Playing anything else kills that tween first. Methods reach the rig through Rig(), and
 * do nothing or return an empty result when there is none.
 */
#include "game/ui/skin/UIPlayerSkin.h"

#include "engine/render/skeleton/SkeletonGraphic.h"
#include "framework/core/utils/ListExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/PlayerSkinConfig.h"

namespace Game {

void UIPlayerSkin::Reflect(rq::TypeBuilder<UIPlayerSkin>& t) {
    t.Field("_autoInit", &UIPlayerSkin::_autoInit)
        .Field("_strAnimHappy", &UIPlayerSkin::_strAnimHappy)
        .Field("_strAnimSad", &UIPlayerSkin::_strAnimSad)
        .Field("_strAnimIdle", &UIPlayerSkin::_strAnimIdle)
        .Field("_skeletonGraphic", &UIPlayerSkin::_skeletonGraphic)
        .Method("PlayHappy", &UIPlayerSkin::PlayHappy)
        .Method("PlaySad", &UIPlayerSkin::PlaySad)
        .Method("PlayIdle", &UIPlayerSkin::PlayIdle);
}

rq::SkeletonGraphic* UIPlayerSkin::Rig() {
    if (!_skeletonGraphic) _skeletonGraphic = CacheObject()->GetComponentInChildren<rq::SkeletonGraphic>(true);
    return _skeletonGraphic.get();
}

void UIPlayerSkin::Awake() {
    (void)Rig();
    if (!_autoInit) return;
    int id = DataMain::SkinID();
    if (!PlayerSkinConfig::IsValidSkinID(id)) id = 0;  // a save from a larger catalogue
    // Tested again after the fallback, because an empty catalogue has no skin 0 either.
    if (PlayerSkinConfig::IsValidSkinID(id)) SetSkin(PlayerSkinConfig::GetSkin(id).StrSkin());
}

void UIPlayerSkin::OnDestroy() { _tween.Kill(); }

bool UIPlayerSkin::SetSkin(const std::string& skinName) {
    rq::SkeletonGraphic* g = Rig();
    // The pose is reset only once the rig has accepted the name; a refused name leaves the pose
    // alone.
    if (!g || !g->SetSkin(skinName)) return false;
    g->SetToSetupPose();
    return true;
}

void UIPlayerSkin::PlayLoopRandom(const std::vector<std::string>& names) {
    rq::SkeletonGraphic* g = Rig();
    if (!g || names.empty()) return;
    const std::string& name = PFramework::ListExtensions::GetRandom(names);
    g->SetAnimation(name, false, 0);
    // Drops the pick still waiting from an earlier mood. Without this, calling PlayHappy during
    // idle would be followed by the old idle pick cutting in.
    _tween.Kill();
    float duration = g->GetDuration(name);
    // An animation the rig lacks has no length: waiting for it would pick again every frame.
    if (duration <= 0.0f) return;
    // By value: the list may be a field that changes before the call comes.
    _tween = rq::Tween::DelayedCall(duration * 1.1f, [this, names] { PlayLoopRandom(names); }).SetLink(this);
}

void UIPlayerSkin::PlayLoop(const std::string& name) {
    // A pick left pending by PlayLoopRandom would otherwise replace the looping animation.
    _tween.Kill();
    if (rq::SkeletonGraphic* g = Rig()) g->SetAnimation(name, true, 0);
}

void UIPlayerSkin::SetColor(rq::Color color) {
    if (rq::SkeletonGraphic* g = Rig()) g->SetColor(color);
}

std::string UIPlayerSkin::CurrentAnimation() {
    rq::SkeletonGraphic* g = Rig();
    if (!g) return {};
    const auto* e = g->state().GetCurrent(0);
    // A track may have no entry, or an entry without an animation; both give an empty name.
    return e && e->animation ? e->animation->name : std::string();
}

}  // namespace Game

RQ_COMPONENT(Game::UIPlayerSkin, PFramework::CacheComponent)
