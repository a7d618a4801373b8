/*
 * Awake turns the direction bits into ray objects once: each set bit goes through AddRay, which
 * shows that side's part and adds a copy of the template under the gun. The copies are kept in
 * _objRays, the list that Switch later walks to hide or show them.
 */
#include "game/objects/hazards/LaserGun.h"

#include <string>

#include "engine/core/Failure.h"

namespace Game {

void LaserGun::Reflect(rq::TypeBuilder<LaserGun>& t) {
    t.Field("_objUp", &LaserGun::_objUp)
        .Field("_objDown", &LaserGun::_objDown)
        .Field("_objLeft", &LaserGun::_objLeft)
        .Field("_objRight", &LaserGun::_objRight)
        .Field("_objRayTemplate", &LaserGun::_objRayTemplate)
        .Field("_direction", &LaserGun::_direction);
}

void LaserGun::Awake() {
    const int flags = static_cast<int>(_direction);
    // Four bits give 0 to 15. Zero passes the check and simply makes no ray.
    if (flags < 0 || flags > 15) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.LaserGun: _direction: " + std::to_string(flags) +
                              " is not a set of Up 1, Down 2, Left 4, Right 8");
        return;
    }
    if (!_objRayTemplate) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.LaserGun: _objRayTemplate: no ray to copy");
        return;
    }
    // The sides combine: a value of 5 is Up and Left.
    auto has = [flags](Direction d) { return (flags & static_cast<int>(d)) != 0; };
    _objRays.reserve(4);
    // Each angle turns the ray's up axis onto its direction. Positive turns are counter-clockwise,
    // so right is -90.
    if (has(Direction::Up)) AddRay(_objUp.get(), {0, 1}, 0);
    if (has(Direction::Down)) AddRay(_objDown.get(), {0, -1}, 180);
    if (has(Direction::Right)) AddRay(_objRight.get(), {1, 0}, -90);
    if (has(Direction::Left)) AddRay(_objLeft.get(), {-1, 0}, 90);
}

void LaserGun::AddRay(rq::GameObject* side, rq::Vector2 dir, float angle) {
    if (side) side->SetActive(true);
    rq::Transform* gun = CacheTransform();
    const rq::GameObject* templ = _objRayTemplate.get();
    const rq::Transform* from = templ->transform();
    rq::GameObject* ray = rq::Instantiate(templ, gun);
    rq::Transform* t = ray->transform();
    t->SetLocalScale(from->localScale());
    // In the gun's frame, so a rotated gun turns its rays with it.
    t->SetLocalEulerAngles({0, 0, angle});
    // A right-hand ray starts at (0.25, 0) and keeps the template's depth.
    t->SetLocalPosition({dir.x * Offset, dir.y * Offset, from->localPosition().z});
    ray->SetActive(true);
    _objRays.emplace_back(ray);
}

// Only the rays change; the side parts stay as AddRay left them.
void LaserGun::Switch(bool isOn) {
    for (auto& r : _objRays)
        if (rq::GameObject* ray = r.get()) ray->SetActive(!isOn);
}

}  // namespace Game

RQ_COMPONENT(Game::LaserGun, Game::SwitchableObject)
