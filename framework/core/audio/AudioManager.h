// Plays every sound and music track through a pool of players that survives scene loads.
#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "framework/core/audio/AudioConfig.h"
#include "framework/core/audio/AudioScriptPool.h"

namespace PFramework {

class AudioManager : public HardSingleton<AudioManager> {
public:
    static constexpr int PoolInitCount = 5;

    // A free player (or a new one) playing `config`; keep it to fade or stop the sound.
    static AudioScript* Play(const AudioConfig& config, bool loop);
    static AudioScript* PlayFadeIn(const AudioConfig& config, float fadeInDuration, bool loop);

    [[nodiscard]] AudioScriptPool& Pool() { return *_pool; }

protected:
    void Awake() override;

private:
    std::unique_ptr<AudioScriptPool> _pool;
};

}  // namespace PFramework
