/*
 * Builds sprites from computed pixels and runs the engine that the drawing tests share. The sprite
 * makers register their result in the global SpriteAtlas, so tests can refer to it by name
 * afterwards. SetUp empties that atlas and the other global caches before it creates the engine
 * and hands it the render system; TearDown undoes this in reverse.
 */
#include "RenderTestUtil.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Content.h"

namespace rqtest {

const rq::Sprite* SolidSprite(const std::string& name, int w, int h, uint32_t rgba, float ppu, rq::Vector2 pivot) {
    rq::Sprite s;
    s.name = name;
    s.rect = {0, 0, float(w), float(h)};
    s.pixelsPerUnit = ppu;
    s.pivot = pivot;
    return rq::SpriteAtlas::Add(std::move(s), rq::Texture::Solid(w, h, rgba));
}

const rq::Sprite* FramedSprite(const std::string& name, int size, int b, uint32_t edge, uint32_t fill, float ppu) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // A pixel is in the ring when it is within b of any side: with size 8 and b 2, columns
            // and rows 0, 1, 6 and 7.
            bool ring = x < b || y < b || x >= size - b || y >= size - b;
            uint32_t c = ring ? edge : fill;
            // Rows are stepped by pitch, not size * 4, because SDL may pad them.
            auto* p = static_cast<uint8_t*>(surf->pixels) + y * surf->pitch + x * 4;
            // Writes byte by byte, red first, to match RGBA32's memory order on any endianness.
            p[0] = uint8_t(c >> 24), p[1] = uint8_t(c >> 16), p[2] = uint8_t(c >> 8), p[3] = uint8_t(c);
        }
    rq::Sprite s;
    s.name = name;
    s.rect = {0, 0, float(size), float(size)};
    s.pixelsPerUnit = ppu;
    for (float& v : s.border) v = float(b);
    return rq::SpriteAtlas::Add(std::move(s), std::make_unique<rq::Texture>(surf, name));
}

::testing::AssertionResult Near(rq::Color got, rq::Color want, float tol) {
    if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol && std::fabs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

void RenderTest::SetUp() {
    rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS});
    rq::ContentLoader::ClearCaches();
    rq::SpriteAtlas::Clear();
    rq::SortingLayers::Reset();
    engine = std::make_unique<rq::Engine>();
    system = std::make_unique<rq::RenderSystem>();
    engine->AddSystem(system.get(), rq::RenderSystem::kOrder);
}

void RenderTest::TearDown() {
    // The engine was given a plain pointer, so the system is unregistered before it is destroyed.
    engine->RemoveSystem(system.get());
    system.reset();
    engine.reset();
}

void RenderTest::Frame(int n) {
    // A fixed step keeps timing repeatable: 60 frames are one second.
    for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
}

rq::Camera* RenderTest::MakeCamera(float x, float y, float size, rq::Color background) {
    auto* go = rq::GameObject::Create("Camera");
    go->transform()->SetPosition({x, y, -10});
    auto* cam = go->AddComponent<rq::Camera>();
    cam->SetOrthographicSize(size);
    cam->SetBackgroundColor(background);
    return cam;
}

}  // namespace rqtest
