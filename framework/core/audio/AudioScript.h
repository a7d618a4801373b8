// One audio player of the pool: plays a config, mutes itself by the sound/music settings (and
// follows their changes while playing), and fades on real time.
#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/audio/AudioConfig.h"

namespace PFramework {

class AudioScript : public CacheComponent {
public:
    // The engine source on this object, added on first use.
    rq::AudioSource* AudioSource();

    // Plays `config` from the start at full volume; cancels a running fade.
    rq::AudioSource* Play(const AudioConfig& config, bool loop);
    // Stops playing (the player becomes free) and cancels a running fade.
    void Stop();
    void FadeIn(float duration);
    // Fades to silence, then stops.
    void FadeOut(float duration);
    // Mutes a music config exactly when music is off, any other exactly when sound is off.
    void UpdateVolume();

    [[nodiscard]] const AudioConfig* Config() const { return _config ? &*_config : nullptr; }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsFading() const { return _tween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<AudioConfig> _config;  // none until the first Play
    rq::Ref<rq::AudioSource> _audioSource;
    rq::Tween _tween;  // the running fade, on real time

    void FadeTo(float volume, float duration);
};

}  // namespace PFramework
