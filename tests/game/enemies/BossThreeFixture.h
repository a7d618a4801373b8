// Boss Three's tests' fixture: the fixture arena "BossThreeArena" with the yeti at x 7 jumping 4 to
// x 3 and back by turns, two snowballs a 3-unit lob away per attack; besides the boss's states, its
// rig's animation and every snowball's flight are sampled frame by frame.
#pragma once

#include <map>
#include <string>

#include "game/enemies/BossFightFixture.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/enemies/bosses/EnemyBossThree.h"
#include "game/enemies/bosses/EnemyBossThreeAttack.h"
#include "game/projectiles/BulletJump.h"

class BossThreeTest : public BossFightTest<Game::EnemyBossThree> {
protected:
    BossThreeTest() : BossFightTest("boss3", "BossThreeArena", "BossThree.json") {}

    // One flight of a pooled snowball, from the frame it was first seen out to the frame it was
    // put away.
    struct Flight {
        Game::BulletJump* shot;
        double firedAt;
        rq::Vector2 first, last;
        bool landed = false;
        double landedAt = 0;
    };

    void Found() override {
        attack = boss->GetComponent<Game::EnemyBossThreeAttack>();
        renderer = boss->GetComponent<Game::EnemyRenderer>();
        ASSERT_NE(attack, nullptr);
        ASSERT_NE(renderer, nullptr);
    }
    // Notes throws (the rig's attack animation starting) and every snowball's flight.
    void Sampled() override {
        const std::string anim = renderer->CurrentAnimation();
        if (anim == "attack" && lastAnim != "attack") throws.push_back(rq::Time::time());
        lastAnim = anim;
        Follow();
    }
    void Follow() {
        const PFramework::BasePool<Game::BulletJump>* pool = attack->Pool();
        if (!pool) return;
        for (const rq::Ref<Game::BulletJump>& item : pool->Items()) {
            Game::BulletJump* shot = item.get();
            if (!shot) continue;
            const bool out = shot->gameObject()->activeSelf();
            auto open = inFlight.find(shot);
            if (out && open == inFlight.end()) {
                inFlight[shot] = flights.size();
                flights.push_back({shot, rq::Time::time(), rq::Vector2(shot->Position()), rq::Vector2(shot->Position())});
            } else if (out) {
                flights[open->second].last = rq::Vector2(shot->Position());
            } else if (open != inFlight.end()) {
                flights[open->second].landed = true;
                flights[open->second].landedAt = rq::Time::time();
                inFlight.erase(open);
            }
        }
    }

    // Rolls the ball into the boss's side from the wall side, away from where its snowballs fall.
    void RunIntoBoss() { BossFightTest::RunIntoBoss(true); }

    Game::EnemyBossThreeAttack* attack = nullptr;
    Game::EnemyRenderer* renderer = nullptr;
    std::vector<double> throws;
    std::vector<Flight> flights;
    std::map<Game::BulletJump*, size_t> inFlight;
    std::string lastAnim;
};
