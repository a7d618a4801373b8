// A headless engine with the tween stages installed, and helpers to run it for a while.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace rqtest {

// 1/64 s is exact in binary, so durations that are multiples of it end on a frame boundary.
inline constexpr float kFrame = 1.0f / 64.0f;

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { rq::TweenSystem::Install(engine); }

    void Run(float seconds, float frame = kFrame) {
        int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) engine.RunFrame(frame);
    }

    rq::Transform* MakeTransform(const char* name = "Target") { return rq::GameObject::Create(name)->transform(); }

    rq::Engine engine;
};

}  // namespace rqtest
