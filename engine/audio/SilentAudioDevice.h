// Plays nothing, but tells the truth about time: a one-shot is playing until its clip's length has
// passed on the clock (real time by default, so it keeps running while the game is paused); a loop
// plays until stopped.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace rq {

class SilentAudioDevice final : public AudioDevice {
public:
    using Clock = std::function<double()>;
    explicit SilentAudioDevice(Clock clock = {});

    [[nodiscard]] const char* name() const override { return "silent"; }
    VoiceId Play(const AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] int playingCount() const override;
    // What a real device would be mixing this voice at; -1 when it is not playing.
    [[nodiscard]] float VolumeOf(VoiceId voice) const;

private:
    struct Voice {
        AudioClipPtr clip;
        bool loop = false;
        float volume = 1;
        double started = 0;
    };
    [[nodiscard]] bool Alive(const Voice& v) const;
    void Prune();
    [[nodiscard]] const Voice* Find(VoiceId voice) const;

    Clock clock_;
    // A few voices at a time: a flat list that keeps its room, so playing a sound allocates nothing.
    std::vector<std::pair<VoiceId, Voice>> voices_;
    VoiceId next_ = 1;
};

}  // namespace rq
