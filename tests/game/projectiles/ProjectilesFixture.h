// The projectile tests' fixture: the level-run fixture's booted headless game (every layer, the
// shipped templates, real Box2D) on the fixture level "Projectiles", whose cannons fire into
// walls, across another cannon, water and trigger zones (see its $comment). Tests watch the
// cannons' pools and fire shots of their own from a pool of the shipped straight shot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelRunFixture.h"
#include "game/projectiles/BulletLinear.h"
#include "game/projectiles/WallCannon.h"

class ProjectilesTest : public LevelRunFixture::LevelRun {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    [[nodiscard]] std::vector<std::string> Roots() const override {
        return {std::string(RQ_TEST_FIXTURES) + "/projectiles", RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS};
    }
    void SetUp() override {
        LevelRun::SetUp();
        Start(0, 3);
    }
    void TearDown() override {
        pool.reset();
        LevelRun::TearDown();
    }
    // Game time: nothing in these runs changes the time scale.
    [[nodiscard]] static double Now() { return rq::Time::time(); }

    [[nodiscard]] rq::GameObject* Object(const std::string& name) const {
        rq::GameObject* level = rq::FindGameObject("Projectiles");
        rq::Transform* t = level ? level->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    [[nodiscard]] Game::WallCannon* Cannon(const std::string& name) const {
        rq::GameObject* g = Object(name);
        return g ? g->GetComponent<Game::WallCannon>() : nullptr;
    }
    // The cannon's shots in flight.
    [[nodiscard]] static std::vector<Game::BulletLinear*> Flying(const Game::WallCannon* cannon) {
        std::vector<Game::BulletLinear*> out;
        for (const auto& b : cannon->BulletPool()->Items())
            if (b && b->gameObject()->activeSelf()) out.push_back(b.get());
        return out;
    }

    // A shot of the shipped straight bullet fired by hand from `at` along `dir`.
    Game::BulletLinear* Fire(rq::Vector2 at, rq::Vector2 dir) {
        if (!pool) pool = std::make_unique<PFramework::BasePool<Game::BulletLinear>>(
                         rq::ContentLoader::LoadTemplate("Objects/BulletLinear"), nullptr, 0);
        Game::BulletLinear* b = pool->GetItem();
        b->Construct(rq::Vector3(at.x, at.y, 0), rq::Vector3(dir.x, dir.y, 0));
        return b;
    }
    [[nodiscard]] static bool Alive(const Game::BulletLinear* b) { return b->gameObject()->activeSelf(); }
    [[nodiscard]] int BallHealth() const { return ball->GetComponent<Game::CharacterHealth>()->Health(); }

    std::unique_ptr<PFramework::BasePool<Game::BulletLinear>> pool;
};
