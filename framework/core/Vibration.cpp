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

namespace PFramework {
// Replaced by the settings-driven version once the settings block is in place.
void Vibration::InitFromSettings() {}
}  // namespace PFramework
