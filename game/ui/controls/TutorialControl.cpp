/*
 * Builds the hints for the controls and runs the life of each one. TutorialControl clones the
 * template under each control; TutorialControlPanel then finds the ControlPanel above itself and
 * listens for a press. A press and the optional timer both lead to FadeOut, which ends by
 * unsubscribing and destroying the hint's object.
 */
#include "game/ui/controls/TutorialControl.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/DataMain.h"
#include "game/ui/controls/ControlPanel.h"

namespace Game {

void TutorialControl::Reflect(rq::TypeBuilder<TutorialControl>& t) {
    t.Field("_tfControlLeft", &TutorialControl::_tfControlLeft)
        .Field("_tfControlRight", &TutorialControl::_tfControlRight)
        .Field("_tfControlJump", &TutorialControl::_tfControlJump)
        .Field("_objTutorialTemplate", &TutorialControl::_objTutorialTemplate);
}

void TutorialControl::Awake() {
    // The index counts from 0, so only index 0 goes on to make hints.
    if (DataMain::LevelIndex() > 0) return;
    MakeHint(_tfControlLeft.get(), "Left");
    MakeHint(_tfControlRight.get(), "Right");
    MakeHint(_tfControlJump.get(), "Jump");
}

void TutorialControl::MakeHint(rq::GameObject* under, const char* label) {
    if (!under || !_objTutorialTemplate) return;
    // Parenting the copy under the control matters beyond placement: TutorialControlPanel::Awake
    // climbs from the hint's parent to find its panel.
    rq::GameObject* hint = rq::Instantiate(_objTutorialTemplate.get(), under->transform());
    if (!hint) return;
    hint->SetActive(true);
    if (auto* text = hint->GetComponentInChildren<rq::Text>(true)) text->SetText(label);
}

void TutorialControlPanel::Awake() {
    // The hint sits below its control, so look from the parent up.
    rq::Transform* parent = CacheTransform()->parent();
    // With no panel found the hint hears no presses, and only the timer can remove it.
    panel_ = parent ? parent->gameObject()->GetComponentInParent<ControlPanel>() : nullptr;
    if (auto* p = panel_.get()) p->OnPointerDownEvent.Add(this, &TutorialControlPanel::OnPanelDown);
}

void TutorialControlPanel::Reflect(rq::TypeBuilder<TutorialControlPanel>& t) {
    t.Field("_autoHideDelay", &TutorialControlPanel::_autoHideDelay);
}

void TutorialControlPanel::Start() {
    if (_autoHideDelay > 0) _autoHide = rq::Tween::DelayedCall(_autoHideDelay, [this] { FadeOut(); }).SetLink(this);
}

void TutorialControlPanel::FadeOut() {
    if (_tween.IsActive()) return;  // a second press during the fade changes nothing
    rq::CanvasGroup* group = GetComponent<rq::CanvasGroup>();
    // The group lets one alpha fade the whole hint; it is added only when the hint has none.
    if (!group) group = CacheObject()->AddComponent<rq::CanvasGroup>();
    _tween = rq::UITweens::Fade(group, 0.0f, FadeOutDuration).SetLink(this).OnComplete([this] {
        // Unsubscribing first keeps a press from starting another fade once this one has finished.
        Unsubscribe();
        rq::Destroy(CacheObject());
    });
}

// Can run twice, after the fade and again from OnDestroy: the cleared handle makes the second call
// do nothing.
void TutorialControlPanel::Unsubscribe() {
    if (auto* p = panel_.get()) p->OnPointerDownEvent.Remove(this, &TutorialControlPanel::OnPanelDown);
    panel_ = nullptr;
}

void TutorialControlPanel::OnDestroy() {
    _tween.Kill();
    _autoHide.Kill();
    Unsubscribe();
}

}  // namespace Game

RQ_COMPONENT(Game::TutorialControl, PFramework::CacheComponent)
RQ_COMPONENT(Game::TutorialControlPanel, PFramework::CacheComponent)
