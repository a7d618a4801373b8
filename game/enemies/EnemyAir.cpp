/*
 * Flies an enemy to and fro with one endless physics tween built in Awake; losing armour slows
 * that tween and destruction kills it. Facing comes from the change in position between frames,
 * not from the tween. Start picks the skin for the unarmoured types from the map's configuration.
 */
#include "game/enemies/EnemyAir.h"

#include <cmath>
#include <string>

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/RigidbodyTweens.h"
#include "game/data/MapConfig.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/level/GameStatic.h"

namespace Game {

void EnemyAir::Reflect(rq::TypeBuilder<EnemyAir>& t) {
    t.Field("_moveSpeed", &EnemyAir::_moveSpeed)
        .Field("_destination", &EnemyAir::_destination)
        .Field("_type", &EnemyAir::_type)
        .Field("_objArmorBrokenEffect", &EnemyAir::_objArmorBrokenEffect)
        .Field("_rigidbody", &EnemyAir::_rigidbody);
}

void EnemyAir::Awake() {
    EnemyScript::Awake();
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    rq::Rigidbody2D* body = _rigidbody.get();
    lastX_ = Position().x;
    if (_type == Type::Armor) PreloadEffect(_objArmorBrokenEffect, "Game.EnemyAir");
    if (_type == Type::Idle || !body) return;
    const rq::Vector2 offset(_destination.x, _destination.y);
    const float distance = offset.magnitude();
    if (distance == 0) return;  // nowhere to go: it hovers
    // The negated comparison also rejects NaN, and the finite check catches a speed so small that
    // the division overflows.
    if (!(_moveSpeed > 0) || !std::isfinite(distance / _moveSpeed)) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.EnemyAir: _moveSpeed: must be above 0 (got " +
                              std::to_string(_moveSpeed) + "); it hovers");
        return;
    }
    // _destination is an offset from the placed position, not a world point: (3, 4) at speed 2
    // gives 5 / 2 = 2.5 seconds each way.
    _tweenMove = rq::Tweens::Move(body, body->position() + offset, distance / _moveSpeed)
                     .SetEase(rq::Ease::InOutSine)
                     .SetLoops(-1, rq::LoopType::Yoyo)
                     .SetLink(this);
}

void EnemyAir::Start() {
    const MapConfig* map = GameStatic::MapConfig();
    EnemyRenderer* renderer = _enemyRenderer.get();
    if (!renderer || !map) return;
    if (_type == Type::Idle) renderer->SetSkin(map->EnemyAir1Skin());
    else if (_type == Type::Basic) renderer->SetSkin(map->EnemyAir2Skin());
}

void EnemyAir::OnDestroy() {
    _tweenMove.Kill();
    EnemyScript::OnDestroy();
}

// Looks where it flies; a hovering flyer keeps the way it was placed.
void EnemyAir::LateUpdate() {
    const float x = Position().x;
    // Steps of 0.0001 or less, as in frames without a physics step, keep the last facing.
    if (std::abs(x - lastX_) > 1e-4f) Face(x - lastX_);
    lastX_ = x;
}

void EnemyAir::CharacterHealth_OnHealthChanged(int, int) {
    if (_type != Type::Armor) return;
    ShowArmorBroken(_objArmorBrokenEffect, "Game.EnemyAir");
    // As Basic, later health changes return at the check above, so the armour breaks once.
    _type = Type::Basic;
    _tweenMove.SetTimeScale(0.5f);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyAir, Game::EnemyScript)
