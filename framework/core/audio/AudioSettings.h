// The two settings that mute players, and a way to follow their changes.
#pragma once

#include <functional>

#include "framework/core/audio/AudioConfig.h"

namespace PFramework::AudioSettings {

[[nodiscard]] bool Enabled(AudioType type);
// `changed` runs after either setting changes; `owner` identifies the subscription for Unfollow.
void Follow(const void* owner, std::function<void()> changed);
void Unfollow(const void* owner);

// Stand-in for the persisted settings block until it is built: tests and the settings screen
// change the values here.
void SetEnabled(AudioType type, bool enabled);

}  // namespace PFramework::AudioSettings
