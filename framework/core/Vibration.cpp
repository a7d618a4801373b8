#include "framework/core/Vibration.h"

#include <functional>

namespace PFramework {

namespace {
bool g_enabled = true;
}

bool Vibration::enabled() { return g_enabled; }
void Vibration::SetEnabled(bool on) { g_enabled = on; }
void Vibration::Vibrate() {}

}  // namespace PFramework

#include "framework/core/data/PDataSettings.h"

namespace PFramework {

void Vibration::InitFromSettings() {
    // Reading the setting is the first access to the settings block, which loads it.
    SetEnabled(PDataSettings::VibrationEnabled());
    static const char tag = 0;
    auto& changed = PDataSettings::VibrationEnabledData().OnDataChanged;
    changed.Remove(rq::Delegate<bool>::Lambda(&g_enabled, &tag, nullptr));
    changed.Add(rq::Delegate<bool>::Lambda(&g_enabled, &tag, [](bool on) { SetEnabled(on); }));
}

}  // namespace PFramework
