// The sound effects. Each returns its raw mono mix; the catalogue normalises it.
#pragma once

#include "Buffer.h"

namespace rq::audiogen::sounds {

// Player
Buffer Jump(int variant);  // 0..2: the same gesture a step apart, picked at random per jump
Buffer Hurt();
Buffer Die();
Buffer Drown();
Buffer Revive();
Buffer LevelComplete();

// World and interface
Buffer Coin();
Buffer Star();
Buffer Checkpoint();
Buffer EnemyDie();
Buffer EnemyDrown();
Buffer SwitchButton();
Buffer SwitchHandle();
Buffer Spring();
Buffer PlankBreak();
Buffer ButtonClick();
Buffer CrusherSlam();

// Switches, doors and keys
Buffer KeyUnlock();
// Cannons
Buffer CannonShot();
// Bosses
Buffer BossDrop();
Buffer BossJump();
Buffer BossStun();
Buffer BossHit(int variant);  // 0..2, one picked at random per hit
Buffer CrabRoll();
Buffer CrabShot();
Buffer CrabHit(int variant);  // 0..1
Buffer YetiDrop();
Buffer YetiJump();
Buffer YetiThrow();
Buffer SnowballLand();
Buffer YetiStun();
Buffer YetiHit(int variant);  // 0..2

}  // namespace rq::audiogen::sounds
