/*
 * Runs a popup from Awake to destruction around one tween sequence. Awake takes the top of the
 * stack and builds the sequence; its completion leads to ShowStep, which opens the popup to input.
 * InternalClose plays the same sequence backwards, and its rewind leads to ClosedStep, which
 * destroys the object. OnDestroy then hands the input to the newest popup left and raises the
 * closed events. `closing_` and `closed_` keep the closing steps from running twice or out of
 * order.
 */
#include "framework/ui/PopupBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/PopupTransition.h"

namespace PFramework {

void PopupBehaviour::Reflect(rq::TypeBuilder<PopupBehaviour>& t) {
    t.Field("_openDuration", &PopupBehaviour::_openDuration)
        .Field("_closeDuration", &PopupBehaviour::_closeDuration)
        .Field("_allowClose", &PopupBehaviour::_allowClose)
        .Field("_eventOnShow", &PopupBehaviour::_eventOnShow)
        .Field("_eventOnClosed", &PopupBehaviour::_eventOnClosed)
        .Method("Close", &PopupBehaviour::Close)
        .Method("ForceClose", &PopupBehaviour::ForceClose)
        .Method("SetEnabled", &PopupBehaviour::SetEnabled);
}

std::vector<rq::Ref<PopupBehaviour>>& PopupBehaviour::Stack() {
    static std::vector<rq::Ref<PopupBehaviour>> stack;
    return stack;
}

int PopupBehaviour::PopupCount() {
    auto& s = Stack();
    // References that have become null are dropped first, so they are not counted.
    std::erase_if(s, [](const rq::Ref<PopupBehaviour>& p) { return p == nullptr; });
    return static_cast<int>(s.size());
}

void PopupBehaviour::Awake() {
    auto& stack = Stack();
    std::erase_if(stack, [](const rq::Ref<PopupBehaviour>& p) { return p == nullptr; });
    _inputEnabled = true;
    // Must come before the push, while back() is still the previous popup.
    if (!stack.empty()) stack.back()->_inputEnabled = false;
    stack.push_back(this);

    rq::CanvasGroup* group = GetComponent<rq::CanvasGroup>();
    if (!group) group = CacheObject()->AddComponent<rq::CanvasGroup>();  // its flag gates all input
    _canvasGroup = group;
    group->SetInteractable(false);

    _transitionSequence = rq::Sequence::Create();
    // Auto-kill is off because the finished opening has to stay alive for closing to play it
    // backwards.
    _transitionSequence.SetAutoKill(false).SetUpdate(true).SetLink(this);
    _transitionSequence.OnComplete([this] { ShowStep(); }).OnRewind([this] { ClosedStep(); });
    bool any = false;
    for (PopupTransition* tr : CacheObject()->GetComponents<PopupTransition>()) {
        any = true;
        rq::Tween t = tr->ConstructTransition(this);
        if (t) _transitionSequence.Insert(0, t);  // all in parallel from the start
    }
    // With no transitions, an empty stretch gives the sequence its length, so opening and closing
    // still take time.
    if (!any) _transitionSequence.AppendInterval(_openDuration);
}

void PopupBehaviour::ShowStep() {
    if (closing_) return;
    if (auto* g = _canvasGroup.get()) g->SetInteractable(true);
    HandleShow();
    OnShow.Invoke();
    _eventOnShow.Invoke();
}

void PopupBehaviour::Update() {
    rq::CanvasGroup* g = _canvasGroup.get();
    // SetEnabled(false) clears the same interactable flag, so it also mutes the back key.
    if (_inputEnabled && g && g->interactable() && _allowClose && rq::EventSystem::BackKeyDown()) {
        HandleClose();
        InternalClose();
    }
}

void PopupBehaviour::Close() {
    if (!_allowClose) return;
    HandleClose();
    InternalClose();
}

void PopupBehaviour::ForceClose() {
    HandleClose();
    InternalClose();
}

void PopupBehaviour::SetEnabled(bool enabled) {
    if (auto* g = _canvasGroup.get()) g->SetInteractable(enabled);
}

void PopupBehaviour::InternalClose() {
    if (closed_ || closing_ || _transitionSequence.IsPlaying()) return;
    closing_ = true;
    if (auto* g = _canvasGroup.get()) g->SetInteractable(false);
    OnClose.Invoke();
    // Playing the opening backwards at this speed takes the close duration.
    float scale = _closeDuration > 0 ? _openDuration / _closeDuration : 0.0f;
    // With the defaults, 0.4 / 0.2 gives speed 2, so the 0.4 s opening runs back in 0.2 s.
    if (scale > 0 && _transitionSequence.IsActive()) {
        _transitionSequence.SetTimeScale(scale);
        _transitionSequence.PlayBackwards();
    } else {
        // If Rewind does raise the callback, `closed_` turns the direct call below into a no-op.
        _transitionSequence.Rewind();
        ClosedStep();  // a sequence already at its start raises no rewind
    }
}

void PopupBehaviour::ClosedStep() {
    // A rewind outside a close must not destroy the popup.
    if (!closing_ || closed_) return;
    closed_ = true;
    HandleClosed();
    rq::Destroy(CacheObject());
}

void PopupBehaviour::OnDestroy() {
    // Out of the stack wherever it sits (a popup below the top may be destroyed with its scene or
    // force-closed); the newest remaining popup gets the input.
    auto& stack = Stack();
    std::erase_if(stack, [this](const rq::Ref<PopupBehaviour>& p) { return p == nullptr || p.get() == this; });
    if (!stack.empty()) stack.back()->_inputEnabled = true;
    _transitionSequence.Kill();
    // Raised here, not in ClosedStep, so a popup destroyed with its scene reports it too.
    OnClosed.Invoke();
    _eventOnClosed.Invoke();
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::PopupBehaviour, PFramework::CacheComponent)
