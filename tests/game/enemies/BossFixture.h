// Boss One's tests' fixture: the fixture arena "BossArena" with the golem at x 7.5.
#pragma once

#include "game/enemies/BossFightFixture.h"
#include "game/enemies/bosses/EnemyBossOne.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/enemies/bosses/EnemyBossOneStun.h"

class BossTest : public BossFightTest<Game::EnemyBossOne> {
protected:
    BossTest() : BossFightTest("boss", "BossArena", "BossOne.json") {}
};
