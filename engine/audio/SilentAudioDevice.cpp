#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace rq {

SilentAudioDevice::SilentAudioDevice(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::unscaledTime(); };
}

bool SilentAudioDevice::Alive(const Voice& v) const { return v.loop || clock_() - v.started < v.clip->length(); }

void SilentAudioDevice::Prune() {
    std::erase_if(voices_, [this](const auto& entry) { return !Alive(entry.second); });
}

VoiceId SilentAudioDevice::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip || clip->length() <= 0) return 0;
    Prune();  // keeps the table as small as what is audible
    VoiceId id = next_++;
    voices_[id] = Voice{clip, loop, std::clamp(volume, 0.0f, 1.0f), clock_()};
    return id;
}

void SilentAudioDevice::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Alive(it->second);
}

int SilentAudioDevice::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const auto& e) { return Alive(e.second); }));
}

float SilentAudioDevice::VolumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Alive(it->second) ? it->second.volume : -1.0f;
}

}  // namespace rq
