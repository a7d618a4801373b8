// Shared by the audio tests: clips of a chosen length and a silent device on a hand-driven clock.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "tools/gen_audio/src/Vorbis.h"
#include "tools/gen_audio/src/Wav.h"

namespace rqtest {

inline rq::audiogen::Buffer ToneBuffer(double seconds, int channels) {
    rq::audiogen::Buffer b(channels, rq::audiogen::Frames(seconds));
    for (int c = 0; c < channels; ++c)
        for (size_t i = 0; i < b.frames(); ++i) b.ch[c][i] = (i / 50) % 2 ? 0.25f : -0.25f;
    return b;
}

inline std::vector<uint8_t> ToneWav(double seconds, int channels = 1) {
    return rq::audiogen::EncodeWav(ToneBuffer(seconds, channels));
}

// As the music ships.
inline std::vector<uint8_t> ToneOgg(double seconds, int channels = 2) {
    return rq::audiogen::EncodeVorbis(ToneBuffer(seconds, channels), 0.4f);
}

inline rq::AudioClipPtr Tone(double seconds, int channels = 1) {
    return rq::AudioClip::FromWav("tone", ToneWav(seconds, channels));
}

// Installs a silent device whose clock only moves when the test says so.
class ManualClockDevice {
public:
    ManualClockDevice() {
        auto d = std::make_unique<rq::SilentAudioDevice>([this] { return now; });
        device = d.get();
        rq::Audio::SetDevice(std::move(d));
    }
    ~ManualClockDevice() { rq::Audio::SetDevice(nullptr); }
    double now = 100.0;  // not zero: a clock that starts anywhere must work
    rq::SilentAudioDevice* device;
};

}  // namespace rqtest
