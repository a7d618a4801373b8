/*
 * Checks that the silent device keeps voices, ids, volumes and end times although nothing is
 * heard. The fixture's tests set the clock by hand to land just before or after a clip's end. The
 * last test takes the device's default clock instead and drives it with engine frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

using rqtest::Tone;

class SilentDevice : public testing::Test {
protected:
    rqtest::ManualClockDevice clock;
    // Must stay below clock, whose device it refers to.
    rq::SilentAudioDevice& dev = *clock.device;
};

TEST_F(SilentDevice, OneShotPlaysForExactlyItsClipLength) {
    for (double length : {0.05, 1.2, 3.0}) {
        auto clip = Tone(length);
        ASSERT_NEAR(clip->length(), length, 1e-4);
        double start = clock.now;
        rq::VoiceId v = dev.Play(clip, false, 1.0f);
        ASSERT_NE(v, 0u);
        // The 0.01 s margin on either side of the end is far wider than the 1e-4 tolerance allowed
        // for the clip's length.
        clock.now = start + length - 0.01;
        EXPECT_TRUE(dev.IsPlaying(v)) << length;
        clock.now = start + length + 0.01;
        EXPECT_FALSE(dev.IsPlaying(v)) << length;
    }
}

TEST_F(SilentDevice, LoopPlaysUntilStoppedAndStaleIdsStayDead) {
    auto clip = Tone(0.5);
    rq::VoiceId loop = dev.Play(clip, true, 1.0f);
    clock.now += 60.0;
    EXPECT_TRUE(dev.IsPlaying(loop));
    dev.Stop(loop);
    EXPECT_FALSE(dev.IsPlaying(loop));
    // A new voice never takes over the old id.
    rq::VoiceId next = dev.Play(clip, true, 1.0f);
    EXPECT_NE(next, loop);
    EXPECT_FALSE(dev.IsPlaying(loop));
    EXPECT_TRUE(dev.IsPlaying(next));
}

TEST_F(SilentDevice, ManyVoicesAtOnceEachEndOnTheirOwn) {
    std::vector<rq::VoiceId> shorts, longs;
    auto shortClip = Tone(0.3), longClip = Tone(2.0);
    for (int i = 0; i < 40; ++i) shorts.push_back(dev.Play(shortClip, false, 1.0f));
    for (int i = 0; i < 10; ++i) longs.push_back(dev.Play(longClip, i % 2 == 0, 1.0f));
    EXPECT_EQ(dev.playingCount(), 50);
    // At 1.0 s the forty 0.3 s voices are over and all ten long ones still run. At 6.0 s the five
    // long one-shots have ended too.
    clock.now += 1.0;
    EXPECT_EQ(dev.playingCount(), 10);
    for (auto v : shorts) EXPECT_FALSE(dev.IsPlaying(v));
    clock.now += 5.0;
    EXPECT_EQ(dev.playingCount(), 5);  // the looping half
}

TEST_F(SilentDevice, RefusesNothingToPlayAndClampsVolume) {
    // Id 0 stands for no voice, so asking about it is allowed and gives false.
    EXPECT_EQ(dev.Play(nullptr, false, 1.0f), 0u);
    EXPECT_FALSE(dev.IsPlaying(0));
    rq::VoiceId v = dev.Play(Tone(1.0), false, 3.0f);
    EXPECT_FLOAT_EQ(dev.VolumeOf(v), 1.0f);
    dev.SetVolume(v, -0.5f);
    EXPECT_FLOAT_EQ(dev.VolumeOf(v), 0.0f);
}

TEST(SilentDeviceClock, FollowsRealTimeSoPausedGamesStillFinishSounds) {
    rq::Engine engine;
    rq::SilentAudioDevice dev;  // default clock
    rq::VoiceId v = dev.Play(Tone(1.2), false, 1.0f);
    // Game time stands still, yet the frames still count for the sound: after two it is 1.0 s into
    // its 1.2 s, after three 1.5 s have passed.
    rq::Time::SetTimeScale(0.0f);
    engine.RunFrame(0.5f);
    engine.RunFrame(0.5f);
    EXPECT_TRUE(dev.IsPlaying(v));
    engine.RunFrame(0.5f);
    EXPECT_FALSE(dev.IsPlaying(v));
}

}  // namespace
