/*
 * Flies this object from the middle of the screen to the player and then revives the player. It
 * hides in Start and waits for Player_Revive; a true message shows it and starts a 0 to 1 tween
 * that calls Place on its updates and Arrive at its end. Arrive revives the player and hides the
 * object until the next message.
 */
#include "game/ui/revive/UIPlayerReviveAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Messenger.h"
#include "game/player/PlayerScript.h"
#include "game/ui/hud/UICanvasPoint.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void UIPlayerReviveAnimation::Reflect(rq::TypeBuilder<UIPlayerReviveAnimation>& t) {
    t.Field("_duration", &UIPlayerReviveAnimation::_duration).Field("_ease", &UIPlayerReviveAnimation::_ease);
}

void UIPlayerReviveAnimation::Start() {
    Messenger::AddListener(GameEvent::Player_Revive, this, &UIPlayerReviveAnimation::GameEvent_PlayerRevive);
    CacheObject()->SetActive(false);
}

void UIPlayerReviveAnimation::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Player_Revive, this, &UIPlayerReviveAnimation::GameEvent_PlayerRevive);
    // The tween's callbacks hold this, so it must not run on after the object is gone.
    _tween.Kill();
}

void UIPlayerReviveAnimation::GameEvent_PlayerRevive(bool revived) {
    if (!revived) return;
    CacheObject()->SetActive(true);
    if (rq::RectTransform* rect = GetComponent<rq::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    // A second message during a flight starts over from the middle; killing the old tween keeps it
    // from also reaching Arrive.
    _tween.Kill();
    _tween = rq::Tween::Virtual(0.0f, 1.0f, _duration, [this](float p) { Place(p); })
                 .SetEase(_ease)
                 .SetLink(this)
                 .OnComplete([this] { Arrive(); });
}

void UIPlayerReviveAnimation::Place(float progress) {
    rq::RectTransform* rect = GetComponent<rq::RectTransform>();
    PlayerScript* player = PlayerScript::Instance();
    if (!rect || !player) return;
    auto ball = UICanvasPoint::FromWorld(*rect, player->Position());
    // With no point for the ball, the object keeps its last place for this step, while the tween
    // runs on towards Arrive.
    if (!ball) return;
    rq::Vector2 target = UICanvasPoint::AnchoredPositionFor(*rect, *ball) - rect->anchoredPosition();
    // Anchored position 0 is the middle of the screen; the target is relative to where it is now.
    rq::Vector2 end = rect->anchoredPosition() + target;
    // The start is fixed at (0, 0) and not the last place, so no error builds up while the ball
    // moves. With the ball at (200, -100), progress 0.5 gives (100, -50).
    rect->SetAnchoredPosition(rq::Vector2::Lerp({0, 0}, end, progress));
}

void UIPlayerReviveAnimation::Arrive() {
    if (PlayerScript* player = PlayerScript::Instance()) player->Revive();
    CacheObject()->SetActive(false);
}

}  // namespace Game

RQ_COMPONENT(Game::UIPlayerReviveAnimation, PFramework::CacheComponent)
