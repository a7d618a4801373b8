/*
 * Checks how an audio source turns its clip, loop, volume, mute and enabled state into a voice on
 * the audio device. The fixture puts one source on a live object and installs a silent device with
 * a manual clock. Tests move time by adding to clock.now, then compare what the source reports
 * with what the device holds.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {

using rqtest::Tone;

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        go = rq::GameObject::Create("speaker");
        rq::DontDestroyOnLoad(go);  // an active object without loading a scene file
        source = go->AddComponent<rq::AudioSource>();
    }
    // The volume the device applies to the current voice, which mute holds at zero whatever volume
    // the source was given.
    float DeviceVolume() const { return clock.device->VolumeOf(source->voice()); }

    // Declared order matters: engine and device exist before the constructor body creates the
    // object, and on the way out the clock removes its device before the engine goes.
    rq::Engine engine;
    rqtest::ManualClockDevice clock;
    rq::GameObject* go;
    rq::AudioSource* source;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthAndRestartsOnPlay) {
    source->SetClip(Tone(1.2));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    clock.now += 1.0;
    source->Play();  // from the beginning again
    // The clock is now 2.0 s past the first Play. That run would have ended at 1.2 s, but the
    // restarted one lasts until 2.2 s, so the next 0.3 s takes it past its end.
    clock.now += 1.0;
    EXPECT_TRUE(source->isPlaying());
    clock.now += 0.3;
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(clock.device->playingCount(), 0);  // the restart did not leave the first voice behind
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    source->SetClip(Tone(0.4));
    source->SetLoop(true);
    source->Play();
    // Thirty seconds is 75 rounds of the 0.4 s clip.
    clock.now += 30.0;
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(clock.device->playingCount(), 0);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAppliesWhilePlaying) {
    source->SetClip(Tone(5.0));
    source->Play();
    struct Case {
        float set, expected;
    };
    // Values outside 0 to 1 move to the nearer end. All cases run on one voice, so the last also
    // shows that the volume comes back after clamping.
    for (auto c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{0.25f, 0.25f}}) {
        source->SetVolume(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.expected);
        EXPECT_FLOAT_EQ(DeviceVolume(), c.expected);
    }
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndUnmuteRestoresTheLatestVolume) {
    source->SetClip(Tone(5.0));
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(DeviceVolume(), 0.0f);
    source->SetVolume(0.3f);  // changed while muted: still silent
    EXPECT_FLOAT_EQ(DeviceVolume(), 0.0f);
    source->SetMute(false);
    // The volume set during the mute counts, not the 0.8 in force when it began.
    EXPECT_FLOAT_EQ(DeviceVolume(), 0.3f);
    // A source muted before it plays starts silent.
    source->SetMute(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(DeviceVolume(), 0.0f);
}

TEST_F(AudioSourceTest, ManySourcesPlayTogether) {
    std::vector<rq::AudioSource*> sources{source};
    // With the fixture's own source this makes 40 on one object, all sharing one clip.
    for (int i = 0; i < 39; ++i) sources.push_back(go->AddComponent<rq::AudioSource>());
    auto clip = Tone(0.5);
    for (auto* s : sources) {
        s->SetClip(clip);
        s->Play();
    }
    for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(clock.device->playingCount(), 40);
    sources[3]->Stop();
    EXPECT_FALSE(sources[3]->isPlaying());
    EXPECT_TRUE(sources[4]->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
    source->SetClip(Tone(5.0));
    source->SetLoop(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    // The clip loops, so a voice left over from before the disabling would make this two.
    EXPECT_EQ(clock.device->playingCount(), 1);
    // go and source must not be used after this, so the check asks the device.
    engine.DestroyNow(go);
    EXPECT_EQ(clock.device->playingCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheComponentStarts) {
    auto* type = rq::TypeRegistry::Get().Find("rq.AudioSource");
    ASSERT_NE(type, nullptr);
    auto* late = go->AddComponent<rq::AudioSource>();
    late->SetClip(Tone(1.0));
    rq::LoadContext ctx;
    type->ReadFields(late, rq::Json{{"_playOnAwake", true}, {"_loop", true}, {"_volume", 0.4}}, ctx);
    EXPECT_FALSE(late->isPlaying());
    // Reading the fields plays nothing yet; the sound waits for the frame in which the component
    // starts.
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(late->isPlaying());
    EXPECT_TRUE(late->loop());
    EXPECT_FLOAT_EQ(late->volume(), 0.4f);
}

}  // namespace
