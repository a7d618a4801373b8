// Real sound through SDL_mixer. A short clip (a sound effect, WAV or Ogg Vorbis) is decoded once,
// on its first play, into a mixer chunk, and every voice of it gets its own mixer channel, so many
// sounds play at once; the channel count grows when all are busy. A long Ogg Vorbis clip (music) is
// streamed instead: decoded while it plays, on the mixer's thread, so it starts at once and never
// sits in memory as megabytes of samples; several streams play (and fade) at once.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VorbisStream.h"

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
    struct Stream {
        VoiceId voice = 0;
        std::unique_ptr<VorbisStream> decoder;
        bool loop = false;
        int volume = 0;  // 0..MIX_MAX_VOLUME, as channels have it
    };

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int FreeChannel();
    [[nodiscard]] int ChannelOf(VoiceId voice) const;
    VoiceId PlayStream(const AudioClipPtr& clip, bool loop, int volume);
    // The stream playing `voice` in streams_ (const or not), or null.
    template <class Streams>
    static auto* StreamOf(Streams& streams, VoiceId voice);
    // Called by SDL_mixer on its thread for every buffer it fills: mixes the streams into it.
    static void MixStreams(void* self, uint8_t* out, int bytes);

    static constexpr int kInitialChannels = 32;
    static constexpr int kGrowBy = 16;
    // Seconds: longer Vorbis clips stream. Sounds are far shorter, music loops far longer.
    static constexpr double kStreamLongerThan = 8.0;
    static constexpr size_t kInitialStreams = 4;
    std::vector<VoiceId> owner_;  // voice on each channel (0: none)
    // Chunks live as long as the device; clips are kept alive with them.
    std::unordered_map<const AudioClip*, std::pair<AudioClipPtr, Mix_Chunk*>> chunks_;
    VoiceId next_ = 1;
    // Shared with the mixer's thread; every access holds the lock.
    mutable std::mutex streamsMutex_;
    std::vector<Stream> streams_;
};

}  // namespace rq
