#include "framework/core/audio/AudioScript.h"

#include "engine/core/GameObject.h"
#include "framework/core/audio/AudioSettings.h"

namespace PFramework {

void AudioScript::Awake() {
    AudioSettings::Follow(this, [this] { UpdateVolume(); });
    // Made with the player (pools make theirs up front), not on its first sound.
    (void)AudioSource();
}

void AudioScript::OnDestroy() {
    // The settings outlive any player; a subscription left behind would call into a freed one.
    AudioSettings::Unfollow(this);
    _tween.Kill();
}

rq::AudioSource* AudioScript::AudioSource() {
    if (!_audioSource) {
        rq::AudioSource* found = GetComponent<rq::AudioSource>();
        _audioSource = found ? found : CacheObject()->AddComponent<rq::AudioSource>();
    }
    return _audioSource.get();
}

rq::AudioSource* AudioScript::Play(const AudioConfig& config, bool loop) {
    _config = config;
    UpdateVolume();
    rq::AudioSource* source = AudioSource();
    source->SetClip(config.Clip());
    source->SetLoop(loop);
    source->SetVolume(1.0f);
    source->Play();
    _tween.Kill();
    return source;
}

void AudioScript::Stop() {
    _tween.Kill();
    AudioSource()->Stop();
}

void AudioScript::FadeIn(float duration) {
    _tween.Kill();
    AudioSource()->SetVolume(0.0f);
    FadeTo(1.0f, duration);
}

void AudioScript::FadeOut(float duration) {
    _tween.Kill();
    // From where the volume is, so cutting a fade-in short does not jump to full volume first.
    FadeTo(0.0f, duration);
    _tween.OnComplete([this] { Stop(); });
}

void AudioScript::FadeTo(float volume, float duration) {
    rq::AudioSource* source = AudioSource();
    // Real time: fades carry on while the game is paused.
    _tween = rq::Tween::To([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); },
                           volume, duration)
                 .SetUpdate(true)
                 .SetTarget(source)
                 .SetLink(this);
}

void AudioScript::UpdateVolume() {
    if (!_config) return;
    AudioSource()->SetMute(!AudioSettings::Enabled(_config->Type()));
}

bool AudioScript::IsPlaying() const {
    const rq::AudioSource* source = _audioSource.get();
    return source && source->isPlaying();
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::AudioScript, PFramework::CacheComponent)
