/*
 * Queues plays while no real device is attached, then starts them on it and forwards later calls.
 * The size of an id decides its path: those from kFirstEarly up are looked up in early_ and
 * translated, while lower ones go straight to the device. Attach is the single switch between the
 * two phases.
 */
#include "engine/audio/DeferredAudioDevice.h"

#include <algorithm>

namespace rq {

DeferredAudioDevice::DeferredAudioDevice() { early_.reserve(8); }

const char* DeferredAudioDevice::name() const { return device_ ? device_->name() : "opening"; }

const DeferredAudioDevice::Early* DeferredAudioDevice::Find(VoiceId voice) const {
    for (const Early& e : early_)
        if (e.id == voice) return &e;
    return nullptr;
}

VoiceId DeferredAudioDevice::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (device_) return device_->Play(clip, loop, volume);
    if (!clip) return 0;
    // The entry shares ownership of the clip, so it is still there when Attach plays it.
    early_.push_back(Early{next_, clip, loop, volume, 0});
    return next_++;
}

void DeferredAudioDevice::Stop(VoiceId voice) {
    if (voice < kFirstEarly) {
        if (device_) device_->Stop(voice);
        return;
    }
    auto it = std::find_if(early_.begin(), early_.end(), [voice](const Early& e) { return e.id == voice; });
    if (it == early_.end()) return;
    if (device_ && it->real) device_->Stop(it->real);
    // Before Attach this means the voice is never started; afterwards the id is simply unknown and
    // reads as not playing.
    early_.erase(it);
}

void DeferredAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice < kFirstEarly) {
        if (device_) device_->SetVolume(voice, volume);
        return;
    }
    for (Early& e : early_) {
        if (e.id != voice) continue;
        // Kept even without a device, so Attach starts the voice at the latest volume asked for.
        e.volume = volume;
        if (device_ && e.real) device_->SetVolume(e.real, volume);
    }
}

bool DeferredAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice < kFirstEarly) return device_ && device_->IsPlaying(voice);
    const Early* e = Find(voice);
    if (!e) return false;
    // Until the device is there an early voice counts as playing, as it will.
    return !device_ || (e->real && device_->IsPlaying(e->real));
}

int DeferredAudioDevice::playingCount() const { return device_ ? device_->playingCount() : int(early_.size()); }

// Works once: a null device, or a second one, is ignored.
void DeferredAudioDevice::Attach(std::unique_ptr<AudioDevice> device) {
    if (device_ || !device) return;
    device_ = std::move(device);
    for (Early& e : early_) e.real = device_->Play(e.clip, e.loop, e.volume);
    // Voices the device refused go, so their ids read as not playing. The others stay, because
    // callers still hold the early ids and need them translated.
    std::erase_if(early_, [](const Early& e) { return e.real == 0; });
}

}  // namespace rq
