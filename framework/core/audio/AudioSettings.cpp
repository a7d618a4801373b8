#include "framework/core/audio/AudioSettings.h"

#include "framework/core/Callback.h"

namespace PFramework::AudioSettings {

namespace {
struct Setting {
    bool value = true;  // first launch: sound and music on
    Callback<bool> onDataChanged;
};
Setting& Of(AudioType type) {
    static Setting sound, music;
    return type == AudioType::Music ? music : sound;
}
// Identifies a Follow subscription together with its owner.
const char kFollowTag = 0;
}  // namespace

bool Enabled(AudioType type) { return Of(type).value; }

void Follow(const void* owner, std::function<void()> changed) {
    Unfollow(owner);
    Of(AudioType::Sound).onDataChanged.Add(Listener<bool>::Lambda(owner, &kFollowTag, [changed](bool) { changed(); }));
    Of(AudioType::Music).onDataChanged.Add(Listener<bool>::Lambda(owner, &kFollowTag, [changed](bool) { changed(); }));
}

void Unfollow(const void* owner) {
    Of(AudioType::Sound).onDataChanged.Remove(Listener<bool>::Lambda(owner, &kFollowTag, [](bool) {}));
    Of(AudioType::Music).onDataChanged.Remove(Listener<bool>::Lambda(owner, &kFollowTag, [](bool) {}));
}

void SetEnabled(AudioType type, bool enabled) {
    Setting& s = Of(type);
    if (s.value == enabled) return;
    s.value = enabled;
    s.onDataChanged.Invoke(enabled);
}

}  // namespace PFramework::AudioSettings
