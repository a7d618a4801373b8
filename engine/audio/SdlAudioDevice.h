// Real sound through SDL_mixer. Every voice gets its own mixer channel, so many sounds and several
// fading music tracks play at once; the channel count grows when all are busy.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace rq {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null (and the reason in `error`) when the audio subsystem or the device cannot be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    [[nodiscard]] const char* name() const override { return "SDL_mixer"; }
    VoiceId Play(const AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] int playingCount() const override;

private:
    SdlAudioDevice() = default;
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int FreeChannel();
    [[nodiscard]] int ChannelOf(VoiceId voice) const;

    static constexpr int kInitialChannels = 32;
    static constexpr int kGrowBy = 16;
    std::vector<VoiceId> owner_;  // voice on each channel (0: none)
    // Chunks live as long as the device; clips are kept alive with them.
    std::unordered_map<const AudioClip*, std::pair<AudioClipPtr, Mix_Chunk*>> chunks_;
    VoiceId next_ = 1;
};

}  // namespace rq
