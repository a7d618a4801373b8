/*
 * Persists three on/off flags and sets those a loaded file lacks to true.
 */
#include "framework/core/data/PDataSettings.h"

namespace PFramework {

void PDataSettings::Reflect(rq::TypeBuilder<PDataSettings>& t) {
    t.Field("_soundEnabled", &PDataSettings::_soundEnabled)
        .Field("_musicEnabled", &PDataSettings::_musicEnabled)
        .Field("_vibrationEnabled", &PDataSettings::_vibrationEnabled);
}

void PDataSettings::Init() {
    PDataBlock::Init();
    // Tests the holder, not its value: a saved false sits behind a non-null pointer and stays
    // false.
    if (!_soundEnabled) _soundEnabled = std::make_shared<PData<bool>>(true);
    if (!_musicEnabled) _musicEnabled = std::make_shared<PData<bool>>(true);
    if (!_vibrationEnabled) _vibrationEnabled = std::make_shared<PData<bool>>(true);
}

}  // namespace PFramework

RQ_RECORD(PFramework::PDataSettings, void)
