// A laser gun firing a ray out of each side named in `_direction`. The rays are copies of one ray
// template made when the gun is created; a switch turned on turns them off.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/objects/SwitchableObject.h"

namespace Game {

class LaserGun : public SwitchableObject {
public:
    enum class Direction : int { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };
    // How far from the gun's centre a ray starts.
    static constexpr float Offset = 0.25f;

    // On hides every ray at once, off shows them again.
    void Switch(bool isOn) override;
    [[nodiscard]] const std::vector<rq::Ref<rq::GameObject>>& Rays() const { return _objRays; }

    static void Reflect(rq::TypeBuilder<LaserGun>& t);

protected:
    void Awake() override;

private:
    void AddRay(rq::GameObject* side, rq::Vector2 dir, float angle);

    rq::Ref<rq::GameObject> _objUp;
    rq::Ref<rq::GameObject> _objDown;
    rq::Ref<rq::GameObject> _objLeft;
    rq::Ref<rq::GameObject> _objRight;
    rq::Ref<rq::GameObject> _objRayTemplate;
    Direction _direction = Direction::Up;
    std::vector<rq::Ref<rq::GameObject>> _objRays;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::LaserGun::Direction, {"None", Game::LaserGun::Direction::None}, {"Up", Game::LaserGun::Direction::Up},
              {"Down", Game::LaserGun::Direction::Down}, {"Left", Game::LaserGun::Direction::Left},
              {"Right", Game::LaserGun::Direction::Right})
