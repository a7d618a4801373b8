/*
 * Each Update casts first and stores the result in _hit; the impact marker, the beam's stretch
 * through Length, and the damage all read that same hit, so the cast has to stay ahead of them.
 */
#include "game/objects/hazards/LaserRay.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameConstant.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerScript.h"

namespace Game {

void LaserRay::Reflect(rq::TypeBuilder<LaserRay>& t) {
    t.Field("_tfRay", &LaserRay::_tfRay).Field("_tfBeam", &LaserRay::_tfBeam).Field("_lmBlock", &LaserRay::_lmBlock);
}

void LaserRay::Awake() {
    // The beam's unstretched height, so that a scale of length / height draws it `length` long.
    rq::GameObject* ray = _tfRay.get();
    if (auto* sprite = ray ? ray->GetComponent<rq::SpriteRenderer>() : nullptr) {
        float h = sprite->size().y;
        // A height that is near zero or not finite leaves the default of 1, because Update divides
        // by it.
        if (std::isfinite(h) && h > 1e-4f) _raySpriteHeight = h;
    }
}

float LaserRay::Length() const {
    return _hit ? _hit.distance : MaxDistance;
}

void LaserRay::Update() {
    rq::Transform* self = CacheTransform();
    const rq::Vector2 origin = self->position();
    const rq::Vector2 up = self->up();
    _hit = rq::Physics2D::Raycast(origin, up, MaxDistance, _lmBlock);
    rq::Transform* beam = _tfBeam ? _tfBeam->transform() : nullptr;
    if (!_hit) {
        if (beam) {
            rq::Vector2 end = origin + up * MaxDistance;
            beam->SetPosition({end.x, end.y, beam->position().z});
            beam->SetRotation(self->rotation());
        }
    } else if (beam) {
        beam->SetPosition({_hit.point.x, _hit.point.y, beam->position().z});
        // Turns the marker's up axis along the surface normal. atan2 measures from the x axis,
        // hence the -90: a floor's normal (0, 1) gives 90 - 90 = 0.
        beam->SetEulerAngles({0, 0, std::atan2(_hit.normal.y, _hit.normal.x) * rq::Mathf::Rad2Deg - 90});
    }
    if (rq::GameObject* ray = _tfRay.get()) {
        rq::Transform* t = ray->transform();
        rq::Vector3 s = t->localScale();
        // A hit 3 units away with a sprite 1.5 high gives a y scale of 2.
        t->SetLocalScale({s.x, Length() / _raySpriteHeight, s.z});
    }
    // Only the first collider hit counts, so anything in _lmBlock standing in front shields the
    // ball.
    if (_hit && _hit.collider->gameObject()->CompareTag(GameConstant::TagPlayer)) {
        if (PlayerScript* player = PlayerScript::Instance()) {
            if (CharacterHealth* health = player->Health()) health->Damage(KillDamage, up);
        }
    }
}

}  // namespace Game

RQ_COMPONENT(Game::LaserRay, PFramework::CacheComponent)
