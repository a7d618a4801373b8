// Background music: the menu track in the menu scene, the game track in any other, the boss
// track on boss levels. A change of scene fades the old track out while the new one fades in.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/core/audio/AudioConfig.h"
#include "framework/core/audio/AudioScript.h"

namespace Game {

class BGMManager {
public:
    enum class Track { Menu, Game, Boss };

    static constexpr float FadeOutDuration = 0.5f;
    static constexpr float FadeInDuration = 1.0f;

    // Scene 0 is the menu; a boss level plays the boss track, any other level the game track.
    [[nodiscard]] static Track TrackFor(int sceneIndex, bool isBoss);

    // Run once after the first scene has loaded: follows scene changes from then on.
    static void RuntimeInit();
    // The active scene's own track.
    static void PlayBGM();
    // A given track (the boss track), cutting the current one off at once.
    static void PlayBGM(const PFramework::AudioConfig& config);

    // The player of the current track; none before the first track.
    [[nodiscard]] static PFramework::AudioScript* Current() { return _asBGM.get(); }

    // Where a track's config comes from: the audio catalogue unless replaced (tests).
    using TrackSource = std::function<PFramework::AudioConfig(Track)>;
    static void SetTrackSource(TrackSource source);
    [[nodiscard]] static PFramework::AudioConfig TrackConfig(Track track);

private:
    static inline rq::Ref<PFramework::AudioScript> _asBGM;
};

}  // namespace Game
