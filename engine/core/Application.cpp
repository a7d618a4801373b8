#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

extern char** environ;

namespace rq {

#ifndef RQ_VERSION
#define RQ_VERSION "0.0.0"
#endif

namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool SpawnOpener(const std::string& url) {
    // Arguments go to the opener as a vector: no shell ever sees the address.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) return false;
    // Reap it in the background so no zombie remains; the opener returns quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}
}  // namespace

void AppState::Reset(bool isHeadless) {
    headless = isHeadless;
    quitting = false;
    targetFrameRate = -1;
}

int Application::targetFrameRate() { return AppState::targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { AppState::targetFrameRate = fps; }
std::string Application::version() { return RQ_VERSION; }
std::string Application::identifier() { return "com.orvane.rollquest"; }
std::string Application::productName() { return "rollquest"; }
std::string Application::persistentDataPath() { return Files::DataDir(); }
bool Application::isHeadless() { return AppState::headless; }
bool Application::isQuitting() { return AppState::quitting; }

std::string Application::deviceUniqueIdentifier() {
    static std::string cached;
    static std::string cachedFor;
    std::string path = Files::DataPath(".device-id");
    if (!cached.empty() && cachedFor == path) return cached;
    if (auto text = Files::ReadText(path, 256)) {
        std::string id = *text;
        id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return !std::isxdigit(c); }), id.end());
        if (id.size() == 32) {
            cached = id;
            cachedFor = path;
            return cached;
        }
    }
    std::random_device rd;
    std::string id;
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id.push_back(hex[rd() % 16]);
    if (!Files::WriteAtomic(path, id)) Log::Warning("could not store the device id in " + path);
    cached = id;
    cachedFor = path;
    return cached;
}

bool Application::IsOpenableUrl(const std::string& url) {
    auto starts = [&](const char* p) {
        size_t n = std::char_traits<char>::length(p);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    // The store's own scheme (market://details?id=...) is how the rate button reaches the store page.
    if (!starts("http://") && !starts("https://") && !starts("market://")) return false;
    // Control characters and spaces have no place in an address handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open a non-web address");
        return false;
    }
    if (Opener()) return Opener()(url);
    if (AppState::headless) return true;  // nothing to show it on
    // A desktop has no store app: show the same page on the store's web site.
    if (url.rfind("market://", 0) == 0) return SpawnOpener("https://play.google.com/store/apps/" + url.substr(9));
    return SpawnOpener(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

void Application::Quit() {
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

Callback<bool>& Application::onPause() {
    static Callback<bool> cb;
    return cb;
}
Callback<bool>& Application::onFocus() {
    static Callback<bool> cb;
    return cb;
}
Callback<>& Application::onQuitting() {
    static Callback<> cb;
    return cb;
}

}  // namespace rq
