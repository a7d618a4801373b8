/*
 * Turns pointer events on three touch areas into the Control_Horizontal and Control_Jump messages.
 * Each area has a set of the pointers holding it; the direction handlers change their set, Sync
 * derives the flags, and Update broadcasts a direction only when it changes. Awake hooks the areas
 * and Start the game messages; OnDestroy undoes both.
 */
#include "game/ui/controls/ControlManager.h"

#include <algorithm>

#include "framework/core/Messenger.h"
#include "game/level/LevelScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void ControlManager::Reflect(rq::TypeBuilder<ControlManager>& t) {
    t.Field("_cpLeft", &ControlManager::_cpLeft)
        .Field("_cpRight", &ControlManager::_cpRight)
        .Field("_cpJump", &ControlManager::_cpJump);
}

void ControlManager::Holders::Add(int id) {
    // A pointer counts once even if both a press and an enter report it, since a single Remove
    // must release it.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
void ControlManager::Holders::Remove(int id) { std::erase(ids, id); }

// Hooks and unhooks through the same code, so the two lists of handlers cannot drift apart.
void ControlManager::Subscribe(ControlPanel* p, bool add) {
    if (!p) return;
    auto hook = [add](ControlPanel::PointerCallback& cb, ControlManager* self, void (ControlManager::*m)(rq::PointerEventData&)) {
        if (add) cb.Add(self, m);
        else cb.Remove(self, m);
    };
    // Jump ignores enter and exit: sliding onto it does not jump, and sliding off keeps it held
    // until the pointer is lifted.
    if (p == _cpJump.get()) {
        hook(p->OnPointerDownEvent, this, &ControlManager::JumpDown);
        hook(p->OnPointerUpEvent, this, &ControlManager::JumpUp);
        return;
    }
    bool left = p == _cpLeft.get();
    hook(p->OnPointerDownEvent, this, left ? &ControlManager::LeftDown : &ControlManager::RightDown);
    hook(p->OnPointerUpEvent, this, left ? &ControlManager::LeftUp : &ControlManager::RightUp);
    hook(p->OnPointerEnterEvent, this, left ? &ControlManager::LeftEnter : &ControlManager::RightEnter);
    // Leaving an area releases it like a lift. A finger sliding from left to right therefore
    // switches direction without being raised, as the enter handler picks it up on the other side.
    hook(p->OnPointerExitEvent, this, left ? &ControlManager::LeftUp : &ControlManager::RightUp);
}

void ControlManager::Awake() {
    Subscribe(_cpLeft.get(), true);
    Subscribe(_cpRight.get(), true);
    Subscribe(_cpJump.get(), true);
}

void ControlManager::Sync() {
    _isLeft = left_.any();
    _isRight = right_.any();
}

void ControlManager::LeftDown(rq::PointerEventData& e) { left_.Add(e.pointerId), Sync(); }
void ControlManager::LeftUp(rq::PointerEventData& e) { left_.Remove(e.pointerId), Sync(); }
void ControlManager::LeftEnter(rq::PointerEventData& e) {
    // Without a press this is only a hovering pointer, which must not steer.
    if (e.pressed) LeftDown(e);
}
void ControlManager::RightDown(rq::PointerEventData& e) { right_.Add(e.pointerId), Sync(); }
void ControlManager::RightUp(rq::PointerEventData& e) { right_.Remove(e.pointerId), Sync(); }
void ControlManager::RightEnter(rq::PointerEventData& e) {
    if (e.pressed) RightDown(e);
}

// Broadcast directly (not in Update) so jumps work even while direction changes are held back.
void ControlManager::JumpDown(rq::PointerEventData& e) {
    bool was = jump_.any();
    jump_.Add(e.pointerId);
    // Only the first pointer sends the message; a second finger joins silently, and the release
    // goes out when the last one lifts.
    if (!was) Messenger::Broadcast(GameEvent::Control_Jump, true);
}

// Only the pointer that pressed Jump releases it, wherever it was lifted.
void ControlManager::JumpUp(rq::PointerEventData& e) {
    // A lift with no recorded press would otherwise broadcast a release that nothing started.
    if (!jump_.any()) return;
    jump_.Remove(e.pointerId);
    if (!jump_.any()) Messenger::Broadcast(GameEvent::Control_Jump, false);
}

void ControlManager::Update() {
    // Both sides held cancel out. Holding left gives -1, adding right gives 0, and letting go of
    // left gives 1. The exact comparison below is fine because these are the only values assigned.
    float value = _isRight && !_isLeft ? 1.0f : _isLeft && !_isRight ? -1.0f : 0.0f;
    if (value != _cacheControl) {
        Messenger::Broadcast(GameEvent::Control_Horizontal, value);
        _cacheControl = value;
    }
}

void ControlManager::Start() {
    Messenger::AddListener(GameEvent::Level_Construct, this, &ControlManager::GameEvent_LevelConstruct);
    Messenger::AddListener(GameEvent::Boss_Start, this, &ControlManager::GameEvent_BossStart);
    Messenger::AddListener(GameEvent::Game_End, this, &ControlManager::GameEvent_GameEnd);
}

void ControlManager::OnDestroy() {
    // The areas outlive this component (it goes at game end).
    Subscribe(_cpLeft.get(), false);
    Subscribe(_cpRight.get(), false);
    Subscribe(_cpJump.get(), false);
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &ControlManager::GameEvent_LevelConstruct);
    Messenger::RemoveListener(GameEvent::Boss_Start, this, &ControlManager::GameEvent_BossStart);
    Messenger::RemoveListener(GameEvent::Game_End, this, &ControlManager::GameEvent_GameEnd);
}

void ControlManager::GameEvent_LevelConstruct(LevelScript* levelScript) {
    // Disabling stops Update and so the direction messages, but the pointer handlers keep their
    // sets current.
    if (levelScript && levelScript->IsBossFight()) SetEnabled(false);
}

// The next Update compares the direction held at that moment with the last one sent, so a finger
// already down starts to steer without a new press.
void ControlManager::GameEvent_BossStart() { SetEnabled(true); }

void ControlManager::GameEvent_GameEnd(bool) { rq::Destroy(this); }

}  // namespace Game

RQ_COMPONENT(Game::ControlManager, PFramework::CacheComponent)
