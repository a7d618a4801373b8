// Draw cost of a busy level view with the software renderer at 1280 x 720: three background
// layers, outline ground with its edge band, 200 sprites, 5 animated ball rigs and two particle
// emitters. Prints the median milliseconds of a frame's drawing (scene update excluded), the
// triangles a frame submits with culling and without (and how many of them lie wholly off the
// frame), then runs the scene paced at 60 fps as the window loop does and prints the rate held
// and the frame-time p50/p99.
//   bench_render [--frames N] [--paced-frames N] [--png FILE]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/skeleton/SkeletonAnimation.h"

namespace {

// The sprite's name also names the object. The renderer is returned so that callers can go on to
// set the draw mode, size or scale.
rq::SpriteRenderer* AddSprite(const char* sprite, rq::Vector3 pos, const char* layer, int order = 0) {
    auto* go = rq::GameObject::Create(sprite);
    go->transform()->SetPosition(pos);
    auto* sr = go->AddComponent<rq::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayerName(layer);
    sr->SetSortingOrder(order);
    return sr;
}

// The ground renderer is given the profile's address, so the caller owns the profile and must keep
// it alive while the scene is drawn.
void BuildScene(rq::SpriteShapeProfile& profile) {
    auto* cam = rq::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({8, 3, -10});
    cam->AddComponent<rq::Camera>()->SetOrthographicSize(2.79f);

    const char* layers[] = {"bg_sky_grass", "bg_far_grass", "bg_near_grass"};
    for (int i = 0; i < 3; ++i) {
        // Each layer sits 0.6 lower than the one before (3.5, 2.9, 2.3), and its index is its
        // sorting order.
        auto* sr = AddSprite(layers[i], {8, 3.5f - i * 0.6f, 0}, "Background", i);
        sr->SetDrawMode(rq::SpriteRenderer::DrawMode::Tiled);
        sr->SetSize({12, 6});
    }
    profile._fillSprite = rq::SpriteRef("ground_fill_grass");
    profile._edgeSprite = rq::SpriteRef("ground_top_grass");
    profile._fillTileSize = 2;
    profile._edgeHeight = 0.5f;
    auto* ground = rq::GameObject::Create("Ground")->AddComponent<rq::SpriteShapeRenderer>();
    ground->SetSortingLayerName("Ground");
    ground->SetProfile(&profile);
    // A closed outline: up the left side, along the top with its slopes, and down the right side
    // to the flat bottom at y = -2.
    ground->SetPoints({{-2, -2}, {-2, 1}, {5, 1}, {7, 2}, {11, 2}, {13, 1.2f}, {18, 1.2f}, {18, -2}});

    const char* props[] = {"coin_spin_0", "star", "decor_grass_flower", "decor_grass_bush", "box_crate", "spikes"};
    for (int i = 0; i < 200; ++i) {
        // A grid of 40 columns and 5 rows. The integer division gives a whole row number: i = 85
        // is column 5, row 2, so x = 4.0 and y = 3.2.
        float x = 2.5f + float(i % 40) * 0.3f, y = 2.2f + float(i / 40) * 0.5f;
        // Neighbours differ in sprite and in sorting order. As 3 divides 6, each sprite keeps one
        // order: the star (index 1) always has order 1.
        auto* sr = AddSprite(props[i % 6], {x, y, 0}, "Objects", i % 3);
        sr->transform()->SetLocalScale({0.6f, 0.6f, 1});
    }
    const char* skins[] = {"classic", "football", "planet", "rainbow", "galaxy"};
    const char* moods[] = {"idle", "happy", "win", "hit", "drown"};
    for (int i = 0; i < 5; ++i) {
        auto* go = rq::GameObject::Create("Ball");
        // The balls stand 2 apart from x = 4 to 12; the fourth is raised by 0.8.
        go->transform()->SetPosition({4.0f + i * 2.0f, 2.6f + (i == 3 ? 0.8f : 0.0f), 0});
        go->transform()->SetLocalScale({0.8f, 0.8f, 1});
        auto* rig = go->AddComponent<rq::SkeletonAnimation>();
        rig->SetSortingLayerName("Player");
        rig->SetRig("Ball");
        rig->Initialize(true);
        rig->SetSkin(skins[i]);
        rig->SetAnimation(moods[i], true);
    }
    for (int i = 0; i < 2; ++i) {
        auto* go = rq::GameObject::Create("Fx");
        go->transform()->SetPosition({5.0f + i * 6.0f, 2.5f, 0});
        auto* ps = go->AddComponent<rq::ParticleSystem>();
        ps->SetSortingLayerName("Effects");
        ps->SetSprite(i == 0 ? "fx_sparkle" : "fx_bubble");
        // At 150 a second and lives of 0.8 to 1.4 s, an emitter settles between 120 and 210 live
        // particles, so the cap of 200 lies near the top of that range.
        ps->SetRateOverTime(150);
        ps->SetMaxParticles(200);
        ps->SetLifetime(0.8f, 1.4f);
        ps->SetSpeed(0.5f, 2.0f);
        ps->SetSize(0.08f, 0.2f);
        // Opposite signs make the two emitters drift in opposite vertical directions.
        ps->SetGravityModifier(i == 0 ? 0.2f : -0.05f);
    }
}

// What one drawn frame submitted, copied out because the next draw replaces the renderer's own
// figures.
struct Counts {
    int triangles, offscreen, batches;
};

// Draws one frame without running the engine, so two calls in a row count the same scene and
// differ only in culling. It leaves culling on and off-screen measuring off, whatever they were
// before, so the paced run that follows does not pay for the measuring.
Counts CountFrame(rq::RenderSystem& render, bool culling) {
    render.SetCulling(culling);
    render.SetMeasureOffscreen(true);
    (void)render.RenderOffscreen(1280, 720);
    Counts c{render.lastTriangleCount(), render.lastOffscreenTriangleCount(), render.lastBatchCount()};
    render.SetMeasureOffscreen(false);
    render.SetCulling(true);
    return c;
}

// Update and draw at 60 fps on the window loop's schedule: what a frame costs and what rate holds.
void Paced(rq::Engine& engine, rq::RenderSystem& render, int frames) {
    // Intervals run from one frame's start to the next and so include the wait; work covers only
    // the update and the draw.
    rq::FrameStats intervals, work;
    rq::FramePacer pacer;
    pacer.Start();
    auto last = std::chrono::steady_clock::now();
    // One pass more than asked, because an interval needs two starts: 301 passes give 300
    // intervals, but 301 work samples.
    for (int f = 0; f <= frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        // The engine gets the real time since the previous start, so a late frame advances the
        // scene further. The first pass gets almost zero, which is why its interval is left out
        // below.
        engine.RunFrame(float(std::chrono::duration<double>(start - last).count()));
        (void)render.RenderOffscreen(1280, 720);
        if (f > 0) intervals.Add(std::chrono::duration<double>(start - last).count());
        work.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Must come after the interval is taken, or every interval would be zero.
        last = start;
        pacer.Wait(60);
    }
    std::printf("paced at 60 fps: %s; work p50 %.2f ms, p99 %.2f ms; %ld schedule restarts\n", intervals.Summary().c_str(),
                work.Percentile(0.5) * 1e3, work.Percentile(0.99) * 1e3, pacer.restarts());
}

}  // namespace

int main(int argc, char** argv) {
    rq::RegisterModules();
    int frames = 300, paced = 300;
    std::string png;
    // Each option needs a value, so the loop stops before the last argument: an option at the very
    // end is ignored, as are unknown words.
    for (int i = 1; i + 1 < argc; ++i) {
        // At least one frame, or the median below would index an empty list. The paced count may
        // be 0, which skips that run.
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--paced-frames")) paced = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--png")) png = argv[++i];
    }
    rq::Engine engine;
    rq::RenderSystem render;
    engine.AddSystem(&render, rq::RenderSystem::kOrder);
    rq::SpriteShapeProfile profile;
    BuildScene(profile);
    std::vector<double> ms;
    // Ten extra frames run first, so exactly the requested number of samples is kept.
    for (int f = 0; f < frames + 10; ++f) {
        engine.RunFrame(1.0f / 60.0f);
        auto t0 = std::chrono::steady_clock::now();
        rq::FrameImage img = render.RenderOffscreen(1280, 720);
        auto t1 = std::chrono::steady_clock::now();
        if (f >= 10) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());  // warm-up skipped
        // Drawn after the second clock reading on the last frame, so writing the image does not
        // enter the timings.
        if (f == frames + 9 && !png.empty()) render.RenderOffscreenPng(png, 1280, 720);
    }
    std::sort(ms.begin(), ms.end());
    // With 300 samples the median is sorted entry 150 and the p90 entry 270. Both indices stay
    // below the size, even for a single sample.
    std::printf("render: busy level view, software renderer 1280x720, %d frames: median %.2f ms, p90 %.2f ms, %d draw batches\n",
                frames, ms[ms.size() / 2], ms[ms.size() * 9 / 10], render.lastBatchCount());
    // The scene is not updated between the two counts, so both describe the same moment.
    const Counts on = CountFrame(render, true), off = CountFrame(render, false);
    std::printf("triangles a frame: %d culled (%d wholly off-screen, %d batches), %d without culling (%d wholly off-screen, %.1f %%)\n",
                on.triangles, on.offscreen, on.batches, off.triangles, off.offscreen,
                off.triangles > 0 ? 100.0 * off.offscreen / off.triangles : 0.0);
    if (paced > 0) Paced(engine, render, paced);
    // The render system is a local declared after the engine and is destroyed first, so it is
    // detached while both still exist.
    engine.RemoveSystem(&render);
    return 0;
}
