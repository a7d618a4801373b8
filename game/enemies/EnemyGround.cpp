/*
 * Drives a walking enemy as a small state machine on _type. Start picks the first direction, then
 * Update does nothing, takes a walking decision in Move, or runs Chase, which wraps Move with a
 * timed charge. The direction lives in _horizontal, which SetMovement passes to the box movement
 * and LateUpdate uses to turn the rig. Losing armour changes the type to Basic, so the same object
 * carries on as a plain walker.
 */
#include "game/enemies/EnemyGround.h"

#include <cmath>

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/utils/PRandom.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConstant.h"
#include "game/data/MapConfig.h"
#include "game/enemies/EnemyCheckCrush.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/level/GameStatic.h"
#include "game/objects/BoxMovement.h"
#include "game/player/BoxSensor.h"

namespace Game {

void EnemyGround::Reflect(rq::TypeBuilder<EnemyGround>& t) {
    t.Field("_type", &EnemyGround::_type)
        .Field("_objArmorBrokenEffect", &EnemyGround::_objArmorBrokenEffect)
        .Field("_strAnimNoArmor", &EnemyGround::_strAnimNoArmor)
        .Field("_boxSensor", &EnemyGround::_boxSensor)
        .Field("_boxMovement", &EnemyGround::_boxMovement)
        .Field("_horizontal", &EnemyGround::_horizontal);
}

BoxMovement* EnemyGround::Movement() const { return _boxMovement.get(); }

void EnemyGround::Awake() {
    EnemyScript::Awake();
    // The type is read from content, so it may hold a number outside the enum; the switches below
    // have no default case and rely on this repair.
    if (_type != Type::Idle && _type != Type::Basic && _type != Type::Armor) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.EnemyGround: _type: " + std::to_string(static_cast<int>(_type)) +
                              " is not 0 (Idle), 1 (Basic) or 2 (Armor); walking as Basic");
        _type = Type::Basic;
    }
    if (!_boxSensor) _boxSensor = GetComponent<BoxSensor>();
    if (!_boxMovement) _boxMovement = GetComponent<BoxMovement>();
    _checkCrush = GetComponent<EnemyCheckCrush>();
    if (_type == Type::Armor) PreloadEffect(_objArmorBrokenEffect, "Game.EnemyGround");
}

void EnemyGround::Start() {
    const MapConfig* map = GameStatic::MapConfig();
    EnemyRenderer* renderer = _enemyRenderer.get();
    switch (_type) {
        case Type::Idle:
            if (renderer && map) renderer->SetSkin(map->EnemyGround1Skin());
            // Only idle enemies listen for a pinch; walkers detect being squeezed in Move through
            // their sensor.
            if (auto* crush = _checkCrush.get()) crush->OnCrushed.Add(this, &EnemyGround::CheckCrush_OnCrushed);
            SetMovement(0);
            return;
        case Type::Basic:
            if (renderer && map) renderer->SetSkin(map->EnemyGround2Skin());
            break;
        case Type::Armor: break;
    }
    SetMovement(PFramework::PRandom::Bool(0.5f) ? -1.0f : 1.0f);
}

void EnemyGround::OnDestroy() {
    if (auto* crush = _checkCrush.get()) crush->OnCrushed.Remove(this, &EnemyGround::CheckCrush_OnCrushed);
    EnemyScript::OnDestroy();
}

void EnemyGround::CheckCrush_OnCrushed() {
    if (enabled()) DieInstantlyDelay();
}

void EnemyGround::SetMovement(float h) {
    BoxMovement* movement = _boxMovement.get();
    if (!movement) return;
    // Stored only when there is a movement component, so the facing does not change for an enemy
    // that cannot move.
    _horizontal = h;
    movement->SetHorizontal(h);
}

void EnemyGround::Move() {
    BoxSensor* sensor = _boxSensor.get();
    if (!sensor) return;
    // A flag counts only while it lies ahead: the sensor refreshes it in the physics step, so a
    // frame without one would otherwise turn the walker straight back.
    const bool right = sensor->IsPushingRight(), left = sensor->IsPushingLeft();
    // Walls on both sides mean a squeeze. This must come before the turning test, which would
    // otherwise just flip the walker back and forth.
    if (right && left) {
        SetMovement(0);
        DieInstantlyDelay();
        return;
    }
    if ((right && _horizontal > 0) || (left && _horizontal < 0)) {
        SetMovement(-_horizontal);
        return;
    }
    // A standing enemy has no side that counts as ahead, so the ledge probe is skipped.
    if (_horizontal == 0) return;
    rq::RaycastHit2D hit = sensor->CheckGroundAhead(HoleAheadDistance, HoleAheadDepth);
    // No ground ahead is a ledge; an obstacle there is treated the same way.
    if (!hit || hit.collider->gameObject()->tag() == GameConstant::TagObstacle) SetMovement(-_horizontal);
}

bool EnemyGround::IsPlayerAhead() {
    BoxSensor* sensor = _boxSensor.get();
    return sensor && static_cast<bool>(sensor->CheckPlayer(PlayerAheadDistance));
}

void EnemyGround::Update() {
    switch (_type) {
        case Type::Idle: return;
        case Type::Basic: Move(); return;
        case Type::Armor: Chase(); return;
    }
}

void EnemyGround::Chase() {
    const bool seen = IsPlayerAhead();
    if (_chaseTime > 0) {
        // Charging: no turning at walls or ledges until the chase runs out.
        _chaseTime -= rq::Time::deltaTime();
        // Seeing the ball refills the timer, so the charge ends 2 seconds after the ball was last
        // seen, not 2 seconds after it began.
        if (seen) {
            _chaseTime = PlayerChaseDuration;
        } else if (_chaseTime <= 0) {
            _chaseTime = 0;
            if (auto* renderer = _enemyRenderer.get()) renderer->Idle();
        }
        return;
    }
    Move();
    BoxMovement* movement = _boxMovement.get();
    // The frame that ends a charge returns above with the speed still doubled; the next update
    // restores it here, unless the ball is in sight again.
    if (movement) movement->SetSpeedScale(1);
    if (!seen) return;
    if (movement) movement->SetSpeedScale(PlayerChaseSpeedScale);
    _chaseTime = PlayerChaseDuration;
    if (auto* renderer = _enemyRenderer.get()) renderer->PlayAngry();
}

void EnemyGround::OnCollisionEnter2D(const rq::Collision2D& collision) {
    EnemyScript::OnCollisionEnter2D(collision);
    if (!enabled() || !collision.collider) return;
    // This also applies during a charge, which ignores only walls and ledges.
    if (collision.collider->gameObject()->tag() == GameConstant::TagEnemy) SetMovement(-_horizontal);
}

void EnemyGround::CharacterHealth_OnHealthChanged(int, int) {
    if (_type != Type::Armor) return;
    ShowArmorBroken(_objArmorBrokenEffect, "Game.EnemyGround");
    _type = Type::Basic;
    // Clearing the timer and speed here is necessary because a Basic enemy no longer runs Chase,
    // which would have reset them.
    _chaseTime = 0;
    if (auto* movement = _boxMovement.get()) movement->SetSpeedScale(1);
    if (auto* renderer = _enemyRenderer.get()) renderer->SetSkin(_strAnimNoArmor);
}

void EnemyGround::CharacterDrownable_OnDrown() {
    DieDrown();
    const uint32_t mask = GameConfig::LayerMaskObject().value;
    // Turns the mask into a layer index by isolating its lowest set bit: 0b1100 & -0b1100 is
    // 0b0100, whose log2 is 2. An empty mask has no such bit, so the layer is then left alone.
    if (mask != 0) SetLayerRecursively(CacheObject(), static_cast<int>(std::log2(static_cast<double>(mask & (~mask + 1)))));
    SetMovement(0);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyGround, Game::EnemyScript)
