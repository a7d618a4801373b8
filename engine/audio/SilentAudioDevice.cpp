/*
 * Keeps a list of voices with their start times and works out from the clock which of them would
 * still be heard. Nothing runs in the background: expired voices stay listed until the next Play
 * prunes them, so the queries test Alive themselves.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace rq {

namespace {
constexpr size_t kVoiceRoom = 32;
}

SilentAudioDevice::SilentAudioDevice(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::unscaledTime(); };
    voices_.reserve(kVoiceRoom);
}

// A 2-second one-shot started at 10.0 is alive at 11.9 and over at 12.0; a loop ends only when
// Stop removes it.
bool SilentAudioDevice::Alive(const Voice& v) const { return v.loop || clock_() - v.started < v.clip->length(); }

void SilentAudioDevice::Prune() {
    std::erase_if(voices_, [this](const auto& entry) { return !Alive(entry.second); });
}

VoiceId SilentAudioDevice::Play(const AudioClipPtr& clip, bool loop, float volume) {
    // A clip without length is refused even when looping, so the caller gets 0 and no voice is
    // made.
    if (!clip || clip->length() <= 0) return 0;
    Prune();  // keeps the table as small as what is audible
    VoiceId id = next_++;
    voices_.emplace_back(id, Voice{clip, loop, std::clamp(volume, 0.0f, 1.0f), clock_()});
    return id;
}

const SilentAudioDevice::Voice* SilentAudioDevice::Find(VoiceId voice) const {
    for (const auto& [id, v] : voices_)
        if (id == voice) return &v;
    return nullptr;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const auto& entry) { return entry.first == voice; });
}

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
    for (auto& [id, v] : voices_)
        if (id == voice) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Alive(*v);
}

int SilentAudioDevice::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const auto& e) { return Alive(e.second); }));
}

// The -1 cannot be mistaken for a volume, as stored volumes are clamped to 0..1 and a muted voice
// reads 0.
float SilentAudioDevice::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Alive(*v) ? v->volume : -1.0f;
}

}  // namespace rq
