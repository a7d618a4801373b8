/*
 * Keeps the sprites of a key and its lock in step with one chosen config. UpdateRenderer does the
 * painting, and Awake, RandomColor and AttachKey all end in it, while SetIndex only stores a
 * number and needs a call to UpdateRenderer to show. With no configs nothing is repainted.
 */
#include "game/objects/switches/DoorUnlock.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/core/utils/PRandom.h"

namespace Game {

void DoorUnlock::Config::Reflect(rq::TypeBuilder<Config>& t) {
    t.Field("_sprKey", &Config::_sprKey).Field("_sprLock", &Config::_sprLock).Field("_color", &Config::_color);
}

void DoorUnlock::Reflect(rq::TypeBuilder<DoorUnlock>& t) {
    t.Field("_sprKey", &DoorUnlock::_sprKey)
        .Field("_sprKeyHalo", &DoorUnlock::_sprKeyHalo)
        .Field("_sprKeyGlow", &DoorUnlock::_sprKeyGlow)
        .Field("_sprLock", &DoorUnlock::_sprLock)
        .Field("_index", &DoorUnlock::_index)
        .Field("_configs", &DoorUnlock::_configs);
}

int DoorUnlock::ShownIndex() const {
    if (_configs.empty()) return 0;
    // With 3 configs, index 5 shows 2 and index -1 shows 0.
    return std::clamp(_index, 0, static_cast<int>(_configs.size()) - 1);
}

void DoorUnlock::UpdateRenderer() {
    if (_configs.empty()) return;
    // The clamped value is written back, so Index() agrees with what is shown from here on.
    _index = ShownIndex();
    const Config& c = _configs[static_cast<size_t>(_index)];
    if (auto* key = _sprKey.get()) key->SetSprite(c._sprKey);
    if (auto* lock = _sprLock.get()) {
        lock->SetSprite(c._sprLock);
        lock->transform()->SetLocalEulerAngles(rq::Vector3::zero());
    }
    // Only the hue is taken from the config; each renderer keeps its own alpha, so halo and glow
    // stay as translucent as they were.
    for (rq::SpriteRenderer* r : {_sprKeyHalo.get(), _sprKeyGlow.get()})
        if (r) r->SetColor(rq::Color(c._color.r, c._color.g, c._color.b, r->GetColor().a));
}

void DoorUnlock::RandomColor() {
    if (_configs.empty()) return;
    _index = PFramework::PRandom::Range(0, static_cast<int>(_configs.size()));
    UpdateRenderer();
}

void DoorUnlock::AttachKey(rq::SpriteRenderer* key, rq::SpriteRenderer* halo, rq::SpriteRenderer* glow) {
    _sprKey = key;
    _sprKeyHalo = halo;
    _sprKeyGlow = glow;
    // Painting right away covers a key that arrives after the door's Awake; one that arrives
    // earlier is painted again when Awake runs.
    UpdateRenderer();
}

}  // namespace Game

RQ_COMPONENT(Game::DoorUnlock, rq::Component)
