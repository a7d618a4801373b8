/*
 * Moves the field to the ball each frame and draws the listed coins towards it. Construct must run
 * while the field is still a child of the ball, because the parent is how the ball is found; coins
 * join the list in OnTriggerEnter2D.
 */
#include "game/objects/PlayerMagnet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/data/GameConstant.h"

namespace Game {

// Room for the coins of a long level, so that pulling never allocates while playing.
void PlayerMagnet::Awake() { _tfCoins.reserve(64); }

void PlayerMagnet::Construct() {
    rq::Transform* self = CacheTransform();
    if (rq::Transform* parent = self->parent()) _ball = parent->gameObject();
    CacheObject()->SetActive(false);
    self->SetParent(nullptr, true);
}

void PlayerMagnet::OnTriggerEnter2D(rq::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(GameConstant::TagCoin)) return;
    _tfCoins.emplace_back(other->gameObject());
}

void PlayerMagnet::LateUpdate() {
    rq::GameObject* ball = _ball;
    if (ball) SetPosition(ball->transform()->position());
    const rq::Vector3 center = Position();
    const float step = MagnetSpeed * rq::Time::deltaTime();
    for (size_t i = 0; i < _tfCoins.size();) {
        rq::GameObject* coin = _tfCoins[i];
        if (!coin) {
            // Erasing shifts the next coin into slot i, so i is not advanced.
            _tfCoins.erase(_tfCoins.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        rq::Transform* t = coin->transform();
        rq::Vector3 dir = center - t->position();
        // The pull stays in the plane and keeps the coin's depth. At 0.02 s per frame a step is 6
        // * 0.02 = 0.12 units.
        dir.z = 0;
        t->SetPosition(t->position() + dir.normalized() * step);
        ++i;
    }
}

}  // namespace Game

RQ_COMPONENT(Game::PlayerMagnet, PFramework::CacheComponent)
