// The switches' fixture: the booted game on the fixture level "Switches" (fixtures/switches), where
// a button drives a switch plank and a path plank, a second button a sliding door, a lever the
// drawbridge over the level's only pit, and two keys their locked doors. Sounds are counted by a
// silent device that remembers every clip it was asked to play.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "PlatformsFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "framework/core/audio/AudioConfig.h"

class CountingAudioDevice final : public rq::AudioDevice {
public:
    explicit CountingAudioDevice(std::vector<const rq::AudioClip*>& played) : played_(played) {}
    [[nodiscard]] const char* name() const override { return "counting"; }
    rq::VoiceId Play(const rq::AudioClipPtr& clip, bool loop, float volume) override {
        played_.push_back(clip.get());
        return inner_.Play(clip, loop, volume);
    }
    void Stop(rq::VoiceId v) override { inner_.Stop(v); }
    void SetVolume(rq::VoiceId v, float volume) override { inner_.SetVolume(v, volume); }
    [[nodiscard]] bool IsPlaying(rq::VoiceId v) const override { return inner_.IsPlaying(v); }
    [[nodiscard]] int playingCount() const override { return inner_.playingCount(); }

private:
    std::vector<const rq::AudioClip*>& played_;
    rq::SilentAudioDevice inner_;
};

class SwitchesTest : public FixtureLevelTest {
protected:
    SwitchesTest() : FixtureLevelTest("switches", "Switches") {}
    // Before the level's first frame, so the sounds of its start are counted too.
    void Booted() override {
        played.clear();
        rq::Audio::SetDevice(std::make_unique<CountingAudioDevice>(played));
    }
    void TearDown() override {
        rq::Audio::SetDevice(nullptr);
        FixtureLevelTest::TearDown();
    }
    // How many times `sound` started since the fixture installed the device.
    [[nodiscard]] int Played(const PFramework::AudioConfig& sound) const {
        EXPECT_NE(sound.Clip(), nullptr) << "the sound's clip is missing: nothing could be counted";
        return int(std::count(played.begin(), played.end(), sound.Clip().get()));
    }

    std::vector<const rq::AudioClip*> played;
};
