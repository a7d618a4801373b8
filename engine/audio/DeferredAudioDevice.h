// Stands in for the sound device while it opens on a worker, so that no frame waits for it: what is
// asked meanwhile is kept and handed to the device once it is there. Voices started early keep
// their ids (translated from then on); an early one-shot plays from its start when the device comes.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace rq {

class DeferredAudioDevice final : public AudioDevice {
public:
    DeferredAudioDevice();

    // "opening" until a device is attached, then that device's name.
    [[nodiscard]] const char* name() const override;
    VoiceId Play(const AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] int playingCount() const override;

    // Starts on `device` every early voice not stopped, then forwards everything to it.
    void Attach(std::unique_ptr<AudioDevice> device);
    [[nodiscard]] bool attached() const { return device_ != nullptr; }
    [[nodiscard]] AudioDevice* device() const { return device_.get(); }

private:
    struct Early {
        VoiceId id = 0;
        AudioClipPtr clip;
        bool loop = false;
        float volume = 1;
        VoiceId real = 0;  // its voice on the attached device
    };
    // Early ids live far above any device's own, so the two never meet.
    static constexpr VoiceId kFirstEarly = VoiceId(1) << 62;
    [[nodiscard]] const Early* Find(VoiceId voice) const;

    std::unique_ptr<AudioDevice> device_;
    std::vector<Early> early_;  // a handful at start-up (the music); room kept
    VoiceId next_ = kFirstEarly;
};

}  // namespace rq
