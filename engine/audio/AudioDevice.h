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
// Starts opening the sound device on a worker, overlapping the window's opening and the first
// scene's load. Call from the main thread once SDL's video and events are up. Start then installs a
// stand-in (DeferredAudioDevice) that keeps what is played meanwhile and hands it to the device on
// the first frame (or Device() call) after it opened: nothing waits for it.
void BeginOpen();
// Waits for a device being opened and hands it over now (tests; a run that must have its device).
void FinishOpening();
void Shutdown();
// The current device; a silent one until Start chose otherwise.
AudioDevice& Device();
// Tests install their own device (or null to go back to the default silent one).
void SetDevice(std::unique_ptr<AudioDevice> device);
}  // namespace Audio

}  // namespace rq
