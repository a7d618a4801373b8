// The two settings that mute players, and one relay that follows their changes for every player.
#pragma once

#include <functional>

#include "framework/core/audio/AudioConfig.h"

namespace PFramework::AudioSettings {

// PDataSettings.SoundEnabled for sounds, MusicEnabled for music.
[[nodiscard]] bool Enabled(AudioType type);
// `changed` runs after either setting changes; `owner` identifies the subscription for Unfollow.
void Follow(const void* owner, std::function<void()> changed);
void Unfollow(const void* owner);

}  // namespace PFramework::AudioSettings
