// The user's settings, persisted as "PFramework.PDataSettings". All three default to on.
#pragma once

#include <memory>

#include "framework/core/data/FieldTraitsExtra.h"
#include "framework/core/data/PData.h"
#include "framework/core/data/PDataBlock.h"

namespace PFramework {

// The accessors dereference the holders without a null check. That relies on Instance() running
// Init() before it returns; inside Init() itself they work only once the fields are filled.
class PDataSettings : public PDataBlock<PDataSettings> {
public:
    static void Reflect(rq::TypeBuilder<PDataSettings>& t);
    void Init() override;

    [[nodiscard]] static bool SoundEnabled() { return SoundEnabledData().Data(); }
    // Only memory changes here; the file follows with the next save of the set. Setting the
    // current value again raises nothing.
    static void SetSoundEnabled(bool v) { SoundEnabledData().SetData(v); }
    [[nodiscard]] static bool MusicEnabled() { return MusicEnabledData().Data(); }
    static void SetMusicEnabled(bool v) { MusicEnabledData().SetData(v); }
    [[nodiscard]] static bool VibrationEnabled() { return VibrationEnabledData().Data(); }
    static void SetVibrationEnabled(bool v) { VibrationEnabledData().SetData(v); }

    // Once the block is cleared or deleted, the next call returns a new block's holder, and
    // subscriptions made on the old one hear no further changes.
    [[nodiscard]] static PData<bool>& SoundEnabledData() { return *Instance()._soundEnabled; }
    [[nodiscard]] static PData<bool>& MusicEnabledData() { return *Instance()._musicEnabled; }
    [[nodiscard]] static PData<bool>& VibrationEnabledData() { return *Instance()._vibrationEnabled; }

    // Empty until Init(): a file that lacks one gets the default there.
    std::shared_ptr<PData<bool>> _soundEnabled;
    std::shared_ptr<PData<bool>> _musicEnabled;
    std::shared_ptr<PData<bool>> _vibrationEnabled;
};

}  // namespace PFramework
