// Shared set-up of the drawing tests: a headless engine with the render system, and sprites made
// in code so each test controls every pixel it checks.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

namespace rqtest {

// A w x h sprite of one colour (0xRRGGBBAA).
const rq::Sprite* SolidSprite(const std::string& name, int w, int h, uint32_t rgba, float ppu = 10.0f,
                              rq::Vector2 pivot = {0.5f, 0.5f});
// A sprite whose border ring (b pixels wide) is `edge` and whose inside is `fill`; nine-slice border b.
const rq::Sprite* FramedSprite(const std::string& name, int size, int b, uint32_t edge, uint32_t fill, float ppu);

// Colours compared channel by channel with a tolerance (software blending rounds).
::testing::AssertionResult Near(rq::Color got, rq::Color want, float tol = 0.06f);

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Frame(int n = 1);
    // A camera at (x, y) showing `size` world units above and below its centre.
    rq::Camera* MakeCamera(float x, float y, float size, rq::Color background = {0, 0, 0, 1});
    rq::FrameImage Shot(int w, int h) { return system->RenderOffscreen(w, h); }

    std::unique_ptr<rq::Engine> engine;
    std::unique_ptr<rq::RenderSystem> system;
};

}  // namespace rqtest
