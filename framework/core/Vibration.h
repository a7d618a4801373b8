// The global haptics switch, following the vibration setting.
#pragma once

namespace PFramework {

struct Vibration {
    static bool enabled();
    static void SetEnabled(bool on);
    // Reads the vibration setting (the first access loads the settings block) and follows its changes.
    static void InitFromSettings();
    // A short buzz when enabled; the platform layer decides what that means on this device.
    // PLACEHOLDER: there is no haptics adapter yet, so this does nothing on any device.
    static void Vibrate();
};

}  // namespace PFramework
