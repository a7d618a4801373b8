#include "engine/core/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

namespace rq {

#ifndef RQ_VERSION
#define RQ_VERSION "0.0.0"
#endif

namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// Case-insensitive, as schemes are.
bool HasScheme(const std::string& url, const char* scheme) {
    const size_t n = std::char_traits<char>::length(scheme);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// Starts the desktop's opener detached: an intermediate child starts it and exits at once, so the
// opener belongs to init, which reaps it; we wait only for the intermediate child. Arguments go to
// the opener as a vector: no shell ever sees the address. A pipe closed on exec tells whether the
// opener could be started.
bool SpawnOpener(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on: the parent may have other threads.
        ::close(pipeFds[0]);
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::execvp(argv[0], const_cast<char* const*>(argv));
            const int err = errno;
            (void)!::write(pipeFds[1], &err, sizeof err);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    ::close(pipeFds[1]);
    bool started = false;
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        int err = 0;
        ssize_t n;
        while ((n = ::read(pipeFds[0], &err, sizeof err)) < 0 && errno == EINTR) {
        }
        // End of file without a word: the opener is running.
        started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
    }
    ::close(pipeFds[0]);
    return started;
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
    // The store's own scheme (market://details?id=...) is how the rate button reaches the store page.
    if (!HasScheme(url, "http://") && !HasScheme(url, "https://") && !HasScheme(url, "market://")) return false;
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
    if (HasScheme(url, "market://")) return SpawnOpener("https://play.google.com/store/apps/" + url.substr(9));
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
