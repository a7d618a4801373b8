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
