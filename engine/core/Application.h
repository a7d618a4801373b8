// Process-wide facts and notifications: frame rate, identity, data folder, URLs.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"

namespace rq {

struct Application {
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static std::string version();        // "1.0.0"
    static std::string identifier();     // package id, "com.orvane.rollquest"
    static std::string productName();    // "rollquest"
    // Stable per installation: made once and kept in the data folder.
    static std::string deviceUniqueIdentifier();
    static std::string persistentDataPath();
    static bool isHeadless();
    static bool isQuitting();

    // Only http, https and store (market://) addresses are opened, whatever the letter case of the
    // scheme: through the desktop's opener, never a shell, started detached so that no child of
    // ours is left to reap; a store address opens the store's web page there.
    // Returns false when the address was refused or could not be handed over.
    static bool OpenURL(const std::string& url);
    // Tests and headless runs replace the opener to observe what would be opened.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static bool IsOpenableUrl(const std::string& url);

    // Asks the main loop to stop after this frame; quit notifications follow.
    static void Quit();

    // Engine notifications (besides the per-component hooks).
    static Callback<bool>& onPause();
    static Callback<bool>& onFocus();
    static Callback<>& onQuitting();
};

}  // namespace rq
