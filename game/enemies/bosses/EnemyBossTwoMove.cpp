/*
 * Rolls the boss from one side of the arena to the other. OnStart picks the direction and hands it
 * to the box movement, OnUpdate watches for the far limit and completes the state, and OnStop puts
 * body, movement and rig back to rest. _direction links them: it is nonzero only while a roll is
 * under way.
 */
#include "game/enemies/bosses/EnemyBossTwoMove.h"

#include "framework/core/audio/AudioManager.h"
#include "game/data/GameConstant.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/objects/BoxMovement.h"

namespace Game {

void EnemyBossTwoMove::Reflect(rq::TypeBuilder<EnemyBossTwoMove>& t) {
    t.Field("_padding", &EnemyBossTwoMove::_padding).Field("_strAnimRoll", &EnemyBossTwoMove::_strAnimRoll)
        .Field("_sfxRoll", &EnemyBossTwoMove::_sfxRoll);
}

void EnemyBossTwoMove::Init() {
    // The limits are worked out once here, so a later change to _padding has no effect until Init
    // runs again. A view 20 wide with padding 1.9 gives 1.9 and 18.1.
    _centerX = GameConstant::GameViewSize.x / 2;
    _leftX = _padding;
    _rightX = GameConstant::GameViewSize.x - _padding;
    _boxMovement = GetComponent<BoxMovement>();
    _rigidbody = GetComponent<rq::Rigidbody2D>();
    _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true);
}

void EnemyBossTwoMove::OnStart() {
    rq::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    body->SetKinematic(false);
    // Always towards the far side; from the very centre, to the right.
    _direction = body->position().x > _centerX ? -1.0f : 1.0f;
    if (BoxMovement* m = _boxMovement.get()) m->SetHorizontal(_direction);
    // Curled up in its shell: the body turning is the roll, the pose holds.
    if (EnemyRenderer* r = _enemyRenderer.get()) r->PlayAnim(_strAnimRoll, -1);
    if (_sfxRoll.Clip()) PFramework::AudioManager::Play(_sfxRoll, false);
}

void EnemyBossTwoMove::OnUpdate() {
    const rq::Rigidbody2D* body = _rigidbody.get();
    if (!body || _direction == 0) return;
    const float x = body->position().x;
    // Tests for at or past the limit, since a step can carry the body beyond it, say from 18.0 to
    // 18.3 with the limit at 18.1.
    if ((_direction > 0 && x >= _rightX) || (_direction < 0 && x <= _leftX)) {
        // Cleared before completing, so a further update cannot report the same roll twice.
        _direction = 0;
        Complete();
    }
}

void EnemyBossTwoMove::OnStop() {
    _direction = 0;
    if (rq::Rigidbody2D* body = _rigidbody.get()) body->SetKinematic(true);
    if (BoxMovement* m = _boxMovement.get()) m->SetHorizontal(0);
    if (EnemyRenderer* r = _enemyRenderer.get()) r->Idle();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossTwoMove, Game::EnemyBossState)
