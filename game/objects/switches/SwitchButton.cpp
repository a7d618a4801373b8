#include "game/objects/switches/SwitchButton.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"

namespace Game {

void SwitchButton::Reflect(rq::TypeBuilder<SwitchButton>& t) { t.Field("_head", &SwitchButton::_head); }

void SwitchButton::Start() {
    if (rq::GameObject* head = _head.get()) {
        _tween = rq::Tweens::LocalMoveY(head->transform(), s_bottom, s_duration)
                     .SetEase(rq::Ease::Linear)
                     .SetAutoKill(false)
                     .SetLink(this);
        // Built pressed-going and played back: the head stays up until something lands.
        _tween.PlayBackwards();
    }
    // Nothing rests on it yet: every target starts off.
    SwitchLogic(false);
}

void SwitchButton::OnTriggerEnter2D(rq::Collider2D* other) {
    if (!other || other->isTrigger()) return;
    rq::Ref<rq::Collider2D> ref(other);
    if (std::find(_colliders.begin(), _colliders.end(), ref) != _colliders.end()) return;
    _colliders.push_back(ref);
    if (_colliders.size() == 1) Press();
}

void SwitchButton::OnTriggerExit2D(rq::Collider2D* other) {
    if (!other || other->isTrigger()) return;
    const size_t before = _colliders.size();
    rq::Ref<rq::Collider2D> ref(other);
    // By id, which still matches a collider whose destroy is under way.
    std::erase_if(_colliders, [&](const rq::Ref<rq::Collider2D>& c) { return c.id() == ref.id(); });
    if (before > 0 && _colliders.empty()) Release();
}

void SwitchButton::OnDisable() {
    // A button taken out of the level lets go of whatever was on it.
    if (_colliders.empty()) return;
    _colliders.clear();
    Release();
}

void SwitchButton::Press() {
    _tween.PlayForward();
    SwitchLogic(true);
    PFramework::AudioManager::Play(AudioFactory::SfxSwitchButton(), false);
}

void SwitchButton::Release() {
    _tween.PlayBackwards();
    SwitchLogic(false);
    PFramework::AudioManager::Play(AudioFactory::SfxSwitchButton(), false);
}

}  // namespace Game

RQ_COMPONENT(Game::SwitchButton, Game::Switch)
