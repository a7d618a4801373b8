/*
 * Keeps one process-wide list of plugins, plus the window, screen size and raw event callback that
 * the layers share. Register fills the list, InstallAll then passes the engine and the parsed
 * options to the install functions in ascending order, and ShutdownAll runs the shutdown functions
 * in descending order. AppOptions searches an ordered list of pairs, so a repeated key keeps all
 * its values.
 */
#include "engine/core/Plugins.h"

#include <algorithm>

namespace rq {

bool AppOptions::Has(const std::string& key) const {
    return std::any_of(values.begin(), values.end(), [&](auto& p) { return p.first == key; });
}

std::string AppOptions::Get(const std::string& key, const std::string& fallback) const {
    // The last occurrence wins, like repeated flags usually do.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->first == key) return it->second;
    return fallback;
}

std::vector<std::string> AppOptions::GetAll(const std::string& key) const {
    std::vector<std::string> out;
    for (auto& [k, v] : values)
        if (k == key) out.push_back(v);
    return out;
}

namespace {
void* g_window = nullptr;
std::pair<int, int> g_screen{1280, 720};

struct Entry {
    std::string name;
    int order;
    Plugins::InstallFn install;
    std::function<void()> shutdown;
};
// Built on the first call, so a plugin can register at any point of start-up.
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

void* Platform::window() { return g_window; }
void Platform::SetWindow(void* w) { g_window = w; }
Callback<const void*>& Platform::onEvent() {
    static Callback<const void*> cb;
    return cb;
}
std::pair<int, int> Platform::screenSize() { return g_screen; }
void Platform::SetScreenSize(int w, int h) { g_screen = {w, h}; }

namespace Plugins {
bool Register(const std::string& name, int order, InstallFn install, std::function<void()> shutdown) {
    auto& r = Registry();
    // Registering a name again replaces it: one plugin per name, however often modules register.
    r.erase(std::remove_if(r.begin(), r.end(), [&](const Entry& e) { return e.name == name; }), r.end());
    // A replaced plugin moves to the end, so it comes last among plugins of equal order.
    r.push_back({name, order, std::move(install), std::move(shutdown)});
    return true;
}

void InstallAll(Engine& engine, const AppOptions& options) {
    // Runs over a copy, so an install function may register plugins without disturbing the loop;
    // those are not installed by this call.
    auto list = Registry();
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& p : list)
        if (p.install) p.install(engine, options);
}

void ShutdownAll() {
    auto list = Registry();
    // Order 200 shuts down before order 100; equal orders keep their registration order here too.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.order > b.order; });
    for (auto& p : list)
        if (p.shutdown) p.shutdown();
}

std::vector<std::string> Names() {
    std::vector<std::string> n;
    for (auto& p : Registry()) n.push_back(p.name);
    return n;
}
}  // namespace Plugins

}  // namespace rq
