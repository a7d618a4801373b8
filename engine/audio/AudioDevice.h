// Where sound goes: SDL_mixer on a real device, or a silent stand-in that keeps time so headless runs
// and tests see exactly which sources are playing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace rq {

// One playing clip. Zero is none; a voice that ended or was stopped never comes back to life
// (ids are not reused), so a stale id simply reads as not playing.
using VoiceId = uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    [[nodiscard]] virtual const char* name() const = 0;
    // Starts `clip` at `volume` (0..1). Returns 0 when nothing could be played.
    virtual VoiceId Play(const AudioClipPtr& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    [[nodiscard]] virtual int playingCount() const = 0;
};

namespace Audio {
// Picks the backend once: silent when headless or when the sound device cannot be opened (no sound
// card in CI), with one warning line. Called by the audio plugin when the app starts.
void Start(bool headless);
// Starts opening the sound device on a worker: with no sound card, probing the drivers takes about
// as long as opening the window and loading the first scene, which it then overlaps. Call from the
// main thread once SDL's video and events are up; Start takes the result over and the first
// Device() waits for it (on the main thread, which is the only one that plays sounds).
void BeginOpen();
void Shutdown();
// The current device; a silent one until Start chose otherwise.
AudioDevice& Device();
// Tests install their own device (or null to go back to the default silent one).
void SetDevice(std::unique_ptr<AudioDevice> device);
}  // namespace Audio

}  // namespace rq
