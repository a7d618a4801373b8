// Every sound and music track the game plays by role, from SingletonAssets/Game.AudioFactory.
#pragma once

#include <vector>

#include "framework/core/SingletonAsset.h"
#include "framework/core/audio/AudioConfig.h"

namespace Game {

// Gives static, read-only access to one shared set of audio configurations, so a caller names a
// role and needs no instance of its own. A call such as BGMMenu() goes through the private Get()
// to the shared object and returns a reference to the matching field, so no AudioConfig is copied
// on the way. Adding a sound takes both a field and an accessor here.
class AudioFactory : public PFramework::SingletonAsset<AudioFactory> {
public:
    using AudioConfig = PFramework::AudioConfig;
    static void Reflect(rq::TypeBuilder<AudioFactory>& t);

    // The reference points into the object behind Get() and is good only as long as that object
    // lives; copy the AudioConfig to keep it longer.
    [[nodiscard]] static const AudioConfig& BGMMenu() { return Get()._bgmMenu; }
    [[nodiscard]] static const AudioConfig& BGMGame() { return Get()._bgmGame; }
    [[nodiscard]] static const AudioConfig& BGMGameBoss() { return Get()._bgmGameBoss; }
    [[nodiscard]] static const AudioConfig& SfxStarCollected() { return Get()._sfxStarCollected; }
    [[nodiscard]] static const AudioConfig& SfxCoinCollected() { return Get()._sfxCoinCollected; }
    [[nodiscard]] static const AudioConfig& SfxCheckpoint() { return Get()._sfxCheckpoint; }
    [[nodiscard]] static const AudioConfig& SfxEnemyDieInstantly() { return Get()._sfxEnemyDieInstantly; }
    [[nodiscard]] static const AudioConfig& SfxEnemyDieDrown() { return Get()._sfxEnemyDieDrown; }
    [[nodiscard]] static const AudioConfig& SfxPlayerDamaged() { return Get()._sfxPlayerDamaged; }
    [[nodiscard]] static const AudioConfig& SfxPlayerDieDrown() { return Get()._sfxPlayerDieDrown; }
    [[nodiscard]] static const AudioConfig& SfxPlayerDieInstantly() { return Get()._sfxPlayerDieInstantly; }
    [[nodiscard]] static const AudioConfig& SfxPlayerRevive() { return Get()._sfxPlayerRevive; }
    // The one role that is a list: the caller gets the whole vector and picks an entry itself. The
    // vector is empty by default, so its size has to be checked before indexing.
    [[nodiscard]] static const std::vector<AudioConfig>& SfxPlayerJumps() { return Get()._sfxPlayerJumps; }
    [[nodiscard]] static const AudioConfig& SfxLevelComplete() { return Get()._sfxLevelComplete; }
    [[nodiscard]] static const AudioConfig& SfxSwitchHandle() { return Get()._sfxSwitchHandle; }
    [[nodiscard]] static const AudioConfig& SfxSwitchButton() { return Get()._sfxSwitchButton; }
    [[nodiscard]] static const AudioConfig& SfxSpring() { return Get()._sfxSpring; }
    [[nodiscard]] static const AudioConfig& SfxPlankBreakable() { return Get()._sfxPlankBreakable; }
    [[nodiscard]] static const AudioConfig& SfxCrusherSlam() { return Get()._sfxCrusherSlam; }
    [[nodiscard]] static const AudioConfig& SfxCannonShot() { return Get()._sfxCannonShot; }
    [[nodiscard]] static const AudioConfig& SfxKeyUnlock() { return Get()._sfxKeyUnlock; }

    AudioConfig _bgmMenu, _bgmGame, _bgmGameBoss;
    AudioConfig _sfxStarCollected, _sfxCoinCollected, _sfxCheckpoint;
    AudioConfig _sfxEnemyDieInstantly, _sfxEnemyDieDrown;
    AudioConfig _sfxPlayerDamaged, _sfxPlayerDieDrown, _sfxPlayerDieInstantly, _sfxPlayerRevive;
    std::vector<AudioConfig> _sfxPlayerJumps;
    AudioConfig _sfxLevelComplete, _sfxSwitchHandle, _sfxSwitchButton, _sfxSpring, _sfxPlankBreakable;
    AudioConfig _sfxCrusherSlam;
    AudioConfig _sfxCannonShot;
    AudioConfig _sfxKeyUnlock;

private:
    // Returns a reference, so it must always have an object to bind: the accessors above use the
    // result directly and have no null case to test.
    static const AudioFactory& Get();
};

}  // namespace Game
