// Shared by the audio tests of this folder: clips of a chosen length and an engine with a silent
// device on the real-time clock, so sounds end as frames pass.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/audio/AudioConfig.h"
#include "framework/core/data/PDataSettings.h"

namespace audiotest {

// A silent mono WAV: the silent device only needs the length.
inline std::vector<uint8_t> SilentWav(double seconds) {
    auto frames = static_cast<uint32_t>(seconds * 44100);
    uint32_t data = frames * 2;
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    tag("RIFF"), u32(36 + data), tag("WAVE");
    tag("fmt "), u32(16), u16(1), u16(1), u32(44100), u32(44100 * 2), u16(2), u16(16);
    tag("data"), u32(data);
    b.resize(b.size() + data, 0);
    return b;
}

inline rq::AudioClipPtr Clip(double seconds) { return rq::AudioClip::FromWav("clip", SilentWav(seconds)); }

// The user's sound or music setting.
inline void SetEnabled(PFramework::AudioType type, bool on) {
    if (type == PFramework::AudioType::Music)
        PFramework::PDataSettings::SetMusicEnabled(on);
    else
        PFramework::PDataSettings::SetSoundEnabled(on);
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        rq::Audio::SetDevice(std::make_unique<rq::SilentAudioDevice>());
        rq::TweenSystem::Install(*engine);
    }
    ~AudioTest() override {
        engine.reset();
        rq::Audio::SetDevice(nullptr);
        // Fresh settings for the next test; also leaves no block listening to the hubs.
        PFramework::PDataSettings::Delete();
    }
    // Quarter seconds add up exactly, so "after 0.5 s" means two frames, not thirty rounded ones.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) engine->RunFrame(dt);
    }
    std::unique_ptr<rq::Engine> engine = std::make_unique<rq::Engine>();
};

}  // namespace audiotest
