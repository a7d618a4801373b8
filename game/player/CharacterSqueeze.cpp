#include "game/player/CharacterSqueeze.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/IHealth.h"

namespace Game {

void CharacterSqueeze::Reflect(rq::TypeBuilder<CharacterSqueeze>& t) { t.Field("_damage", &CharacterSqueeze::_damage); }

void CharacterSqueeze::Awake() {
    _rigidbody = GetComponent<rq::Rigidbody2D>();
    _health = GetComponent<IHealth>();
}

namespace {
bool IsMover(const rq::Collider2D* c) {
    const rq::Rigidbody2D* body = c ? c->attachedRigidbody() : nullptr;
    return body && body->isKinematic();
}
}  // namespace

// Runs before the step, on the contacts the last step left: a body the solver could not push out
// of both sides is already overlapping them.
void CharacterSqueeze::FixedUpdate() {
    rq::Rigidbody2D* rb = _rigidbody.get();
    if (!rb || !_health) return;
    const bool was = _squeezed;
    _squeezed = IsSqueezed(*rb);
    // Once per squeeze: a body that shrugs the blow off (invulnerable for a moment) is not hit
    // again every step while it stays caught.
    if (_squeezed && !was) _health->Damage(_damage, rq::Vector2{});
}

bool CharacterSqueeze::IsSqueezed(const rq::Rigidbody2D& rb) {
    std::array<rq::BodyContact, 8> contacts;
    const int n = rb.GetContacts(contacts);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const rq::BodyContact& a = contacts[size_t(i)];
            const rq::BodyContact& b = contacts[size_t(j)];
            if (!IsMover(a.collider) && !IsMover(b.collider)) continue;
            if (rq::Vector2::Dot(a.normal, b.normal) > OpposingCos) continue;
            if (a.separation + b.separation <= -SqueezeDepth) return true;
        }
    }
    return false;
}

}  // namespace Game

RQ_COMPONENT(Game::CharacterSqueeze, PFramework::CacheComponent)
