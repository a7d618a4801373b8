// First-level hints: a copy of the hint template under each control, labelled "Left", "Right"
// and "Jump"; each fades away on the first press of its control, or once it has been on screen for
// `_autoHideDelay` seconds of game time (a hint for a control the player never needs would
// otherwise stay for the whole level; 0 keeps it until pressed).
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class ControlPanel;

class TutorialControl : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<TutorialControl>& t);
    rq::Ref<rq::GameObject> _tfControlLeft;
    rq::Ref<rq::GameObject> _tfControlRight;
    rq::Ref<rq::GameObject> _tfControlJump;
    rq::Ref<rq::GameObject> _objTutorialTemplate;

protected:
    void Awake() override;

private:
    void MakeHint(rq::GameObject* under, const char* label);
};

class TutorialControlPanel : public PFramework::CacheComponent {
public:
    static constexpr float FadeOutDuration = 0.5f;
    static void Reflect(rq::TypeBuilder<TutorialControlPanel>& t);
    [[nodiscard]] bool Fading() const { return _tween.IsActive(); }

    float _autoHideDelay = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Start() override;
    void OnPanelDown(rq::PointerEventData&) { FadeOut(); }
    void FadeOut();
    void Unsubscribe();
    rq::Ref<ControlPanel> panel_;
    rq::Tween _tween;
    rq::Tween _autoHide;
};

}  // namespace Game
