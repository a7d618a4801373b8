// Plays a clip from a scene object. Volume and mute apply at once to what is playing; a muted source
// keeps playing silently (it still counts as playing), so unmuting a loop makes it audible straight away.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace rq {

class AudioSource : public Component {
public:
    ~AudioSource() override;
    static void Reflect(TypeBuilder<AudioSource>& t);

    [[nodiscard]] const AudioClipPtr& clip() const { return _clip; }
    // Takes effect on the next Play, like the loop flag.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    [[nodiscard]] bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] float volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1
    [[nodiscard]] bool mute() const { return _mute; }
    void SetMute(bool mute);

    // Starts the clip from the beginning (restarting it if it was playing). Nothing without a clip.
    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    // The device voice of the current play (0 when none): for fades and inspection.
    [[nodiscard]] VoiceId voice() const { return voice_; }

protected:
    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void ApplyVolume();

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
    bool _playOnAwake = false;  // starts when the component starts
    VoiceId voice_ = 0;
};

}  // namespace rq
