// A level-sized physics world: a long ground chain, 200 static and 50 dynamic bodies, and the ball's
// ten sensor rays per step. Prints microseconds per fixed step and per ray cast.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using Clock = std::chrono::steady_clock;

namespace {

// Ground height in closed form, so the chain, the blocks, the crates and the ball's path agree
// without asking the physics world. The two waves keep it within 1.5 + 3.0 = 4.5 of zero.
float GroundY(float x) { return std::sin(x * 0.15f) * 1.5f + std::sin(x * 0.037f) * 3.0f; }

void BuildLevel() {
    int ground = rq::Layers::NameToLayer("Ground");
    auto* g = rq::GameObject::Create("ground");
    g->SetLayer(ground);
    std::vector<rq::Vector2> pts;
    // 2001 points 0.25 apart give 2000 edges from x = 0 to 500. The last block (479.6), the last
    // crate (470.5) and the end of the ball's path (1 + 3000 * 0.08 = 241) all stay inside that
    // span.
    for (int i = 0; i <= 2000; ++i) pts.push_back({static_cast<float>(i) * 0.25f, GroundY(static_cast<float>(i) * 0.25f)});
    g->AddComponent<rq::EdgeCollider2D>()->SetPoints(pts);
    for (int i = 0; i < 200; ++i) {
        float x = 2.0f + static_cast<float>(i) * 2.4f;
        auto* s = rq::GameObject::Create("block");
        s->SetLayer(ground);
        s->transform()->SetPosition({x, GroundY(x) + 2.5f});
        s->AddComponent<rq::BoxCollider2D>()->SetSize({1.0f, 0.3f});
    }
    for (int i = 0; i < 50; ++i) {
        float x = 5.0f + static_cast<float>(i) * 9.5f;
        auto* d = rq::GameObject::Create("crate");
        d->SetLayer(rq::Layers::NameToLayer("Object"));
        d->transform()->SetPosition({x, GroundY(x) + 1.0f});
        d->AddComponent<rq::Rigidbody2D>();
        // Odd crates are boxes and even ones circles, 25 of each.
        if (i % 2) d->AddComponent<rq::BoxCollider2D>()->SetSize({0.6f, 0.6f});
        else d->AddComponent<rq::CircleCollider2D>()->SetRadius(0.3f);
    }
}

}  // namespace

int main() {
    rq::RegisterModules();
    rq::Engine engine;
    rq::Physics2D::Install(engine);
    BuildLevel();
    rq::LayerMask mask = rq::LayerMask::GetMask({"Ground", "Object"});
    const int steps = 3000;
    // Settle first: the crates land and fall asleep as they would in a level.
    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);

    double stepSeconds = 0, raySeconds = 0;
    long rays = 0, hits = 0;
    float ballX = 1;
    for (int i = 0; i < steps; ++i) {
        auto t0 = Clock::now();
        engine.RunFrame(1.0f / 60.0f);
        auto t1 = Clock::now();
        stepSeconds += std::chrono::duration<double>(t1 - t0).count();
        // The ball is only a moving point with no body of its own; its position is worked out
        // before the ray clock starts.
        ballX += 0.08f;
        rq::Vector2 at{ballX, GroundY(ballX) + 0.35f};
        auto r0 = Clock::now();
        for (int k = 0; k < 6; ++k) {
            // Angles from straight down: 55, 33, 11, -11, -33, -55 degrees. From 0.35 above flat
            // ground a 0.42 ray reaches it at 33 degrees (0.42 * cos 33 = 0.352) but not at 55
            // (0.241), so misses are timed too.
            float a = (55.0f - 22.0f * static_cast<float>(k)) * rq::Mathf::Deg2Rad;
            hits += rq::Physics2D::Raycast(at, {std::sin(a), -std::cos(a)}, 0.42f, mask) ? 1 : 0;
        }
        for (int k = 0; k < 4; ++k) {
            // Forward fan at 30, 10, -10 and -30 degrees from +x.
            float a = (30.0f - 20.0f * static_cast<float>(k)) * rq::Mathf::Deg2Rad;
            hits += rq::Physics2D::Raycast(at, {std::cos(a), std::sin(a)}, 0.42f, mask) ? 1 : 0;
        }
        // One clock reading covers all ten rays, which spreads its cost; the sines and cosines of
        // the directions are included.
        raySeconds += std::chrono::duration<double>(Clock::now() - r0).count();
        rays += 10;
    }
    std::printf("physics: %d fixed steps, 1 ground chain (2000 edges), 200 static, 50 dynamic bodies\n", steps);
    std::printf("  %.2f us per fixed step (whole engine frame)\n", stepSeconds / steps * 1e6);
    std::printf("  %.3f us per ray cast (%ld rays, %ld hits)\n", raySeconds / static_cast<double>(rays) * 1e6, rays, hits);
    return 0;
}
