// What to play and whether it counts as sound or music (the settings mute the two separately).
// Authored inside catalogues: { "_clip": "Audio/coin.wav", "_type": "Sound" }.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace PFramework {

enum class AudioType : int32_t { Sound = 0, Music = 1 };

struct AudioConfig {
    static void Reflect(rq::TypeBuilder<AudioConfig>& t);

    [[nodiscard]] const rq::AudioClipPtr& Clip() const { return _clip; }
    [[nodiscard]] AudioType Type() const { return _type; }

    rq::AudioClipPtr _clip;
    AudioType _type = AudioType::Sound;
};

}  // namespace PFramework

RQ_ENUM_NAMES(PFramework::AudioType, {"Sound", PFramework::AudioType::Sound}, {"Music", PFramework::AudioType::Music})
