// The crab tests' fixture: the fixture arena "CrabArena" with Boss Two at the very centre; besides
// the boss's states, every shot it fires is noted as it goes out.
#pragma once

#include <map>

#include "game/enemies/BossFightFixture.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossTwo.h"
#include "game/enemies/bosses/EnemyBossTwoAttack.h"
#include "game/enemies/bosses/EnemyBossTwoMove.h"
#include "game/enemies/bosses/EnemyBossTwoReposition.h"
#include "game/projectiles/BulletLinear.h"

class CrabTest : public BossFightTest<Game::EnemyBossTwo> {
protected:
    CrabTest() : BossFightTest("boss_two", "CrabArena", "BossTwo.json") {}

    struct Shot {
        Game::BulletLinear* bullet;
        double time;
        rq::Vector3 from, direction;
    };

    void Found() override {
        move = boss->GetComponent<Game::EnemyBossTwoMove>();
        attack = boss->GetComponent<Game::EnemyBossTwoAttack>();
        ASSERT_NE(move, nullptr);
        ASSERT_NE(attack, nullptr);
    }
    void Sampled() override {
        // A shot is a pooled bullet that has gone active again, or a new one.
        if (const auto* pool = attack->Pool()) {
            for (const rq::Ref<Game::BulletLinear>& ref : pool->Items()) {
                Game::BulletLinear* b = ref.get();
                if (!b) continue;
                const bool active = b->gameObject()->activeSelf();
                if (active && !wasActive[b]) shots.push_back({b, rq::Time::time(), b->SpawnPos(), b->Direction()});
                wasActive[b] = active;
            }
        }
    }

    Game::EnemyBossTwoMove* move = nullptr;
    Game::EnemyBossTwoAttack* attack = nullptr;
    std::vector<Shot> shots;
    std::map<const Game::BulletLinear*, bool> wasActive;
};
