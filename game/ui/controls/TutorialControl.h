// First-level hints: a copy of the hint template under each control, labelled "Left", "Right"
// and "Jump"; each fades away on the first press of its control.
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
    static void Reflect(rq::TypeBuilder<TutorialControlPanel>&) {}
    [[nodiscard]] bool Fading() const { return _tween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPanelDown(rq::PointerEventData& e);
    void Unsubscribe();
    rq::Ref<ControlPanel> panel_;
    rq::Tween _tween;
};

}  // namespace Game
