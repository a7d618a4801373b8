/*
 * Lets a scene object play one clip at a time through the current audio device. The source keeps
 * only the voice id of its latest play, and volume, mute and stop calls are passed on to the
 * device under that id. Disabling, destroying or deleting the source stops its voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace rq {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("_clip", &AudioSource::_clip)
        .Field("_loop", &AudioSource::_loop)
        .Field("_volume", &AudioSource::_volume)
        .Field("_mute", &AudioSource::_mute)
        .Field("_playOnAwake", &AudioSource::_playOnAwake);
    t.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::Start() {
    if (_playOnAwake) Play();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

// Mute sends 0 but leaves _volume alone, so unmuting brings the former level back.
void AudioSource::ApplyVolume() {
    if (voice_) Audio::Device().SetVolume(voice_, _mute ? 0.0f : _volume);
}

void AudioSource::Play() {
    // Without this the old voice would play on with its id lost, and a loop could no longer be
    // stopped from here.
    Stop();
    if (_clip) voice_ = Audio::Device().Play(_clip, _loop, _mute ? 0.0f : _volume);
}

void AudioSource::Stop() {
    if (!voice_) return;
    Audio::Device().Stop(voice_);
    voice_ = 0;
}

// A one-shot that ran out leaves voice_ set, so the device has to be asked too.
bool AudioSource::isPlaying() const { return voice_ && Audio::Device().IsPlaying(voice_); }

}  // namespace rq

RQ_COMPONENT(rq::AudioSource, rq::Component)
