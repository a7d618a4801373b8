/*
 * Shows short messages through a pool of toast objects that are made on first use and then reused.
 * Push picks the slot, puts its toast last under the popup root and calls Show, which sets the
 * text and restarts a tween sequence that is kept between messages. The sequence ends by
 * deactivating the object, so Push has to activate it each time. Two startup hooks at the end hand
 * Push to the code that needs to show messages.
 */
#include "game/ui/hud/UINotificationText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Startup.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/TemplateFactory.h"
#include "game/level/MenuStartHandler.h"
#include "game/services/ButtonVideoAd.h"

namespace Game {

void UINotificationText::Reflect(rq::TypeBuilder<UINotificationText>& t) {
    t.Field("_txtMain", &UINotificationText::_txtMain)
        .Field("_fadeInDuration", &UINotificationText::_fadeInDuration)
        .Field("_scaleDuration", &UINotificationText::_scaleDuration)
        .Field("_scaleEase", &UINotificationText::_scaleEase)
        .Field("_riseY", &UINotificationText::_riseY)
        .Field("_moveDuration", &UINotificationText::_moveDuration)
        .Field("_moveEase", &UINotificationText::_moveEase)
        .Field("_fadeOutDelay", &UINotificationText::_fadeOutDelay)
        .Field("_fadeOutDuration", &UINotificationText::_fadeOutDuration);
}

void UINotificationText::Push(const std::string& msg) {
    if (_pool.empty()) return;
    // Wrapped before use rather than after the increment, so the index fits even if the pool has
    // shrunk since the last push. With one slot, the index goes to 1 after a push and back to 0
    // here.
    if (_poolIndex >= static_cast<int>(_pool.size())) _poolIndex = 0;
    rq::Ref<UINotificationText>& slot = _pool[static_cast<size_t>(_poolIndex)];
    // True on the slot's first use and again once its toast has been destroyed; both cases make a
    // new one.
    if (!slot) {
        const rq::GameObject* tmpl = TemplateFactory::ObjNotificationTextUI();
        const UINotificationText* source = tmpl ? tmpl->GetComponent<UINotificationText>() : nullptr;
        if (!source) return;
        slot = rq::Instantiate(source);
    }
    UINotificationText* toast = slot.get();
    rq::Transform* tf = toast->CacheTransform();
    tf->SetParent(PFramework::PopupHelper::PopupRoot(), false);
    tf->SetAsLastSibling();
    toast->CacheObject()->SetActive(true);
    toast->Show(msg);
    ++_poolIndex;
}

const std::string& UINotificationText::Message() const {
    // The function returns a reference, so the case without a label needs a string that outlives
    // the call.
    static const std::string none;
    return _txtMain ? _txtMain->text() : none;
}

void UINotificationText::Show(const std::string& msg) {
    if (_txtMain) _txtMain->SetText(msg);
    // Built on the first show only, as long as the sequence stays alive: auto-kill is off, so a
    // finished one can be restarted.
    if (!_sequence.IsActive()) BuildSequence();
    _sequence.Restart();
}

void UINotificationText::BuildSequence() {
    rq::RectTransform* rect = GetComponent<rq::RectTransform>();
    rq::Transform* tf = CacheTransform();
    rq::Transform* body = tf->childCount() > 0 ? tf->GetChild(0) : nullptr;
    rq::RectTransform* bodyRect = body ? body->gameObject()->GetComponent<rq::RectTransform>() : nullptr;
    rq::CanvasGroup* group = GetComponent<rq::CanvasGroup>();
    if (!rect || !bodyRect || !group) return;

    // The body hangs from the bottom edge, so its place does not follow the screen's height.
    bodyRect->SetAnchorMin({0.5f, 0.0f});
    bodyRect->SetAnchorMax({0.5f, 0.0f});
    bodyRect->SetAnchoredPosition({bodyRect->anchoredPosition().x, _riseY.x});
    // The starting look is set before the tweens are made, because they are given only their end
    // values.
    body->SetLocalScale({0, 0, 1});
    group->SetAlpha(0);
    rq::Vector2 raised{bodyRect->anchoredPosition().x, _riseY.y};

    // The scale, fade-in and rise start together, and the longest of them decides when the pause
    // begins. With the default values that is 0.4 s, then 0.5 s of pause and 0.9 s of fade-out,
    // 1.8 s in all.
    _sequence = rq::Sequence::Create();
    _sequence.Append(rq::Tweens::Scale(body, {1, 1, 1}, _scaleDuration).SetEase(_scaleEase))
        .Join(rq::UITweens::Fade(group, 1.0f, _fadeInDuration))
        .Join(rq::UITweens::AnchorPos(bodyRect, raised, _moveDuration).SetEase(_moveEase))
        .AppendInterval(_fadeOutDelay)
        .Append(rq::UITweens::Fade(group, 0.0f, _fadeOutDuration))
        .AppendCallback([this] { CacheObject()->SetActive(false); })
        .SetUpdate(true)
        .SetAutoKill(false)
        .SetLink(this);
}

// The sequence's last callback captures this object, so it must not outlive it.
void UINotificationText::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::UINotificationText, PFramework::CacheComponent)

// Video buttons and the menu's start logic live below the interface layer and show their
// messages through this toast.
RQ_STARTUP(VideoButtonToast, rq::StartupPhase::CodeLoaded, 100,
           [] { Game::ButtonVideoAd::SetMessageSink(&Game::UINotificationText::Push); })
RQ_STARTUP(MenuNoticeToast, rq::StartupPhase::CodeLoaded, 100,
           [] { Game::MenuStartHandler::SetNoticeSink(&Game::UINotificationText::Push); })
