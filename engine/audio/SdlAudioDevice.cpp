/*
 * Plays clips through SDL_mixer along two paths: decoded chunks on mixer channels, and long Vorbis
 * clips as streams mixed in a music hook. Both draw their ids from next_, so a voice is found
 * either in owner_ or in streams_, and Stop, SetVolume and IsPlaying try the channels first. The
 * hook runs on the mixer's thread and shares only streams_ with the callers, under streamsMutex_.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace rq {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The exact format, converted by SDL if the hardware differs: streams mix 16-bit stereo.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    // Sized by what the mixer really allocated, so that an index into owner_ is a channel number.
    device->owner_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    device->streams_.reserve(kInitialStreams);
    // Installed last: from here on the mixer's thread may call MixStreams with this pointer, so
    // the device must be complete.
    Mix_HookMusic(&SdlAudioDevice::MixStreams, device.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Unhooked first, so the mixer's thread no longer reaches streams_ while the device is torn
    // down. The channels are then halted before the chunks they play from are freed, and the
    // chunks go before the mixer closes.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.second;
    const auto& bytes = clip->bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close rw, also when decoding fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning("cannot decode audio clip " + clip->path() + ": " + Mix_GetError());
        return nullptr;
    }
    // The map is keyed by address. Storing the shared pointer next to the chunk keeps the clip
    // alive, so a new clip cannot turn up at the same address and get the wrong sound. A failed
    // decode is not stored and is tried again on the next play.
    chunks_.emplace(clip.get(), std::make_pair(clip, chunk));
    return chunk;
}

int SdlAudioDevice::FreeChannel() {
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    // All channels are busy. With 32 of them the mixer is asked for 48, and channel 32, the first
    // new one, is returned; -1 means it did not grow.
    int first = static_cast<int>(owner_.size());
    owner_.resize(static_cast<size_t>(Mix_AllocateChannels(first + kGrowBy)), 0);
    return static_cast<int>(owner_.size()) > first ? first : -1;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    // Channels without a voice hold 0, so looking up 0 would match one of them.
    if (!voice) return -1;
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

namespace {
// Maps 0..1 onto the mixer's 0..128, rounded to the nearest step: 0.5 gives 64 and 0.3 gives 38.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

VoiceId SdlAudioDevice::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip) return 0;
    if (clip->format() == AudioClip::Format::Vorbis && clip->length() > kStreamLongerThan)
        return PlayStream(clip, loop, MixerVolume(volume));
    Mix_Chunk* chunk = ChunkFor(clip);
    int ch = chunk ? FreeChannel() : -1;
    if (ch < 0) return 0;
    // Set before playing, since the channel still has the volume of its previous voice and the
    // mixer could fill a buffer with it.
    Mix_Volume(ch, MixerVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return 0;
    owner_[static_cast<size_t>(ch)] = next_;
    return next_++;
}

VoiceId SdlAudioDevice::PlayStream(const AudioClipPtr& clip, bool loop, int volume) {
    // Opening reads the headers and first pages: done here, outside the mixer's lock.
    auto decoder = VorbisStream::Open(clip);
    if (!decoder) {
        Log::Warning("cannot decode audio clip " + clip->path() + ": not a playable Ogg Vorbis stream");
        return 0;
    }
    std::vector<std::unique_ptr<VorbisStream>> ended;  // freed after the lock is given back
    // Locals are destroyed in reverse order, so the lock, declared after `ended`, is released
    // before the old decoders are freed. The mixer's thread then never waits for that.
    std::lock_guard lock(streamsMutex_);
    for (auto& s : streams_)
        if (s.decoder->ended()) ended.push_back(std::move(s.decoder));
    // Has to happen under the same lock: MixStreams uses each decoder without a null check.
    std::erase_if(streams_, [](const Stream& s) { return !s.decoder; });
    streams_.push_back(Stream{next_, std::move(decoder), loop, volume});
    return next_++;
}

// The pointer leads into the vector, so it is valid only while the caller holds streamsMutex_.
// Voice 0 gives null.
template <class Streams>
auto* SdlAudioDevice::StreamOf(Streams& streams, VoiceId voice) {
    auto it = std::find_if(streams.begin(), streams.end(), [voice](const Stream& s) { return s.voice == voice; });
    return voice && it != streams.end() ? &*it : nullptr;
}

void SdlAudioDevice::MixStreams(void* self, uint8_t* out, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    auto* samples = reinterpret_cast<int16_t*>(out);
    // A frame is two 16-bit samples, 4 bytes: a buffer of 4096 bytes is 1024 frames, or about 23
    // ms at 44100 Hz.
    size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(int16_t));
    std::fill(samples, samples + 2 * frames, int16_t{0});  // the hook owns the buffer's first layer
    std::lock_guard lock(device->streamsMutex_);
    static_assert(VorbisStream::kFullVolume == MIX_MAX_VOLUME);
    for (auto& s : device->streams_) s.decoder->MixInto(samples, frames, s.volume, s.loop);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        owner_[static_cast<size_t>(ch)] = 0;
        return;
    }
    std::unique_ptr<VorbisStream> stopped;  // freed after the lock is given back
    std::lock_guard lock(streamsMutex_);
    Stream* s = StreamOf(streams_, voice);
    if (!s) return;
    stopped = std::move(s->decoder);
    std::erase_if(streams_, [](const Stream& each) { return !each.decoder; });
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_Volume(ch, MixerVolume(volume));
        return;
    }
    std::lock_guard lock(streamsMutex_);
    if (Stream* s = StreamOf(streams_, voice)) s->volume = MixerVolume(volume);
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    int ch = ChannelOf(voice);
    // A finished voice stays in owner_ until its channel is used again, so the mixer says whether
    // it still sounds.
    if (ch >= 0) return Mix_Playing(ch);
    std::lock_guard lock(streamsMutex_);
    const Stream* s = StreamOf(streams_, voice);
    return s && !s->decoder->ended();
}

int SdlAudioDevice::playingCount() const {
    std::lock_guard lock(streamsMutex_);
    // Ended streams remain in the list until the next PlayStream clears them, so they are left out
    // here.
    auto streams = std::count_if(streams_.begin(), streams_.end(), [](const Stream& s) { return !s.decoder->ended(); });
    return Mix_Playing(-1) + static_cast<int>(streams);
}

}  // namespace rq
