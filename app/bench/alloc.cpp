// Heap allocations per frame over a recorded level run, headless or in a window: the replacement
// operator new/delete below count every C++ allocation the main thread makes while a frame runs,
// and a malloc hook counts the C allocations (SDL, the GL driver) beside them.
//
//   bench_alloc [--level N] [--input FILE] [--window] [--size WxH] [--where]
//
// The level's recorded script (tests/levels/level_NNN.input) collects coins and stars and jumps.
// Frames are sorted by what happened in them: quiet frames (steady state), and frames with a coin,
// a jump or a star. The first frame of each kind of event is shown apart (pools fill then), as are
// the first two seconds after the level loads. --where prints the call stacks of the allocations
// counted after warm-up (pipe through c++filt).
//
// In a window run with nothing else on the screen, run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/rel/app/bench_alloc --window
#include <SDL.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "framework/core/Messenger.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/GameHelper.h"
#include "game/player/PlayerPhysics.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

// --- counting ------------------------------------------------------------------------------------

namespace {

// Only the main thread's allocations inside a frame count: the audio and save threads are not the
// frame's.
thread_local bool t_counted = false;
thread_local bool t_inHook = false;
long g_news = 0;
long g_mallocs = 0;

// Call stacks of counted allocations, kept in place (a hook must not allocate).
constexpr int kStackDepth = 20;
constexpr int kMaxStacks = 20000;
struct Stack {
    void* frames[kStackDepth];
    int depth;
    bool cxx;
};
bool g_where = false;
bool g_recording = false;
Stack* g_stacks = nullptr;
int g_stackCount = 0;

void Record(bool cxx) {
    if (!g_recording || g_stackCount >= kMaxStacks || t_inHook) return;
    t_inHook = true;
    Stack& s = g_stacks[g_stackCount++];
    s.depth = backtrace(s.frames, kStackDepth);
    s.cxx = cxx;
    t_inHook = false;
}

void CountNew() {
    if (!t_counted || t_inHook) return;
    ++g_news;
    Record(true);
}

void* New(size_t n) {
    CountNew();
    void* p = __libc_malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void* NewAligned(size_t n, std::align_val_t a) {
    CountNew();
    void* p = __libc_memalign(static_cast<size_t>(a), n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(size_t n) { return New(n); }
void* operator new[](size_t n) { return New(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    CountNew();
    return __libc_malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    CountNew();
    return __libc_malloc(n ? n : 1);
}
void* operator new(size_t n, std::align_val_t a) { return NewAligned(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return NewAligned(n, a); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { __libc_free(p); }

// C allocations (operator new above goes straight to the C library and is not counted twice).
extern "C" {
void* malloc(size_t n) {
    if (t_counted && !t_inHook) {
        ++g_mallocs;
        Record(false);
    }
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    if (t_counted && !t_inHook) {
        ++g_mallocs;
        Record(false);
    }
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    if (t_counted && !t_inHook) {
        ++g_mallocs;
        Record(false);
    }
    return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}

// --- the run -------------------------------------------------------------------------------------

namespace {

enum Kind { Quiet, Coin, Jump, Star, Mixed, End, KindCount };
const char* const kKindNames[KindCount] = {"quiet (steady state)", "coin", "jump", "star", "several events",
                                           "the level's end"};

struct Tally {
    long frames = 0;
    long events = 0;
    long news = 0;
    long mallocs = 0;
};

// What the frame running now has seen; the listeners run inside the counted frame, so they only
// bump plain counters.
struct FrameEvents {
    int coins = 0, jumps = 0, stars = 0;
    bool ended = false;
} g_frame;

void OnCoin(int) { ++g_frame.coins; }
void OnStar(rq::Vector3) { ++g_frame.stars; }
void OnGameEnd(bool) { g_frame.ended = true; }
const char g_jumpTag = 0;

// The bus empties on every scene load and the ball is made anew with each level: listen again.
void Listen(rq::Ref<Game::PlayerPhysics>& ball) {
    using PFramework::GameEvent;
    using PFramework::Messenger;
    Messenger::RemoveListener<int>(GameEvent::Coin_Collected, rq::Delegate<int>::Function(&OnCoin));
    Messenger::AddListener<int>(GameEvent::Coin_Collected, rq::Delegate<int>::Function(&OnCoin));
    Messenger::RemoveListener<rq::Vector3>(GameEvent::Star_Collected, rq::Delegate<rq::Vector3>::Function(&OnStar));
    Messenger::AddListener<rq::Vector3>(GameEvent::Star_Collected, rq::Delegate<rq::Vector3>::Function(&OnStar));
    Messenger::RemoveListener<bool>(GameEvent::Game_End, rq::Delegate<bool>::Function(&OnGameEnd));
    Messenger::AddListener<bool>(GameEvent::Game_End, rq::Delegate<bool>::Function(&OnGameEnd));
    if (ball) return;
    ball = rq::FindObjectOfType<Game::PlayerPhysics>(true);
    if (ball) ball->OnJump.Add(rq::Delegate<>::Lambda(&g_jumpTag, &g_jumpTag, [] { ++g_frame.jumps; }));
}

Kind KindOf(const FrameEvents& e) {
    if (e.ended) return End;  // the result, the save, the way back to the menu: once a level
    int kinds = (e.coins > 0) + (e.jumps > 0) + (e.stars > 0);
    if (kinds == 0) return Quiet;
    if (kinds > 1) return Mixed;
    return e.coins ? Coin : e.jumps ? Jump : Star;
}

// "function at file:line" for each address, through addr2line (the libraries keep their symbols
// out of the dynamic table, so backtrace_symbols cannot name them).
std::map<void*, std::string> Symbolize(const std::vector<void*>& addresses) {
    std::map<std::string, std::vector<std::pair<void*, uintptr_t>>> byFile;
    for (void* a : addresses) {
        Dl_info info{};
        if (!dladdr(a, &info) || !info.dli_fname) continue;
        // Return addresses point after the call: step back into it.
        byFile[info.dli_fname].emplace_back(a, reinterpret_cast<uintptr_t>(a) - 1 - reinterpret_cast<uintptr_t>(info.dli_fbase));
    }
    std::map<void*, std::string> names;
    for (auto& [file, list] : byFile) {
        std::string cmd = "addr2line -C -f -e '" + file + "'";
        char hex[32];
        for (auto& [a, off] : list) {
            std::snprintf(hex, sizeof hex, " %#zx", static_cast<size_t>(off));
            cmd += hex;
        }
        FILE* out = popen(cmd.c_str(), "r");
        if (!out) continue;
        char fn[4096], where[4096];
        for (auto& [a, off] : list) {
            if (!std::fgets(fn, sizeof fn, out) || !std::fgets(where, sizeof where, out)) break;
            fn[std::strcspn(fn, "\n")] = 0;
            where[std::strcspn(where, "\n")] = 0;
            const char* base = std::strrchr(where, '/');
            names[a] = std::string(fn).substr(0, 110) + "  " + (base ? base + 1 : where);
        }
        pclose(out);
    }
    return names;
}

void PrintStacks() {
    // Same stack, same entry: count them, most frequent first.
    std::map<std::vector<void*>, int> counts;
    for (int i = 0; i < g_stackCount; ++i) {
        const Stack& s = g_stacks[i];
        counts[std::vector<void*>(s.frames + 2, s.frames + s.depth)]++;
    }
    std::vector<void*> all;
    for (auto& [k, n] : counts) all.insert(all.end(), k.begin(), k.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    std::map<void*, std::string> names = Symbolize(all);
    std::vector<std::pair<int, const std::vector<void*>*>> sorted;
    for (auto& [k, n] : counts) sorted.emplace_back(n, &k);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [n, frames] : sorted) {
        std::printf("---- %d allocations from:\n", n);
        for (void* f : *frames) {
            auto it = names.find(f);
            if (it == names.end()) continue;
            if (it->second.rfind("main ", 0) == 0) break;
            std::printf("    %s\n", it->second.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    rq::RegisterModules();
    int level = 4;
    std::string input;
    bool window = false;
    int width = 1280, height = 720;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        if (k == "--window") window = true;
        else if (k == "--where") g_where = true;
        else if (i + 1 < argc && k == "--level") level = std::atoi(argv[++i]);
        else if (i + 1 < argc && k == "--input") input = argv[++i];
        else if (i + 1 < argc && k == "--size") std::sscanf(argv[++i], "%dx%d", &width, &height);
        else {
            std::fprintf(stderr, "usage: bench_alloc [--level N] [--input FILE] [--window] [--size WxH] [--where]\n");
            return 2;
        }
    }
    if (input.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "level_%03d.input", level);
        input = (std::filesystem::path(RQ_SOURCE_DIR) / "tests" / "levels" / name).string();
    }
    const std::string dataDir = (std::filesystem::temp_directory_path() / "rq-bench-alloc").string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    rq::Files::SetDataDir(dataDir);
    if (g_where) {
        g_stacks = static_cast<Stack*>(__libc_malloc(sizeof(Stack) * kMaxStacks));
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder now, not inside a counted frame
    }

    SDL_Window* sdlWindow = nullptr;
    if (window) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "bench_alloc: no display (%s)\n", SDL_GetError());
            return 1;
        }
        sdlWindow = SDL_CreateWindow("bench_alloc", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
        if (!sdlWindow) return 1;
        SDL_GetWindowSizeInPixels(sdlWindow, &width, &height);
        rq::Platform::SetWindow(sdlWindow);
    }
    rq::Platform::SetScreenSize(width, height);

    rq::AppOptions options;
    options.headless = !window;
    options.width = width;
    options.height = height;
    options.values = {{"input", input}};
    rq::EngineConfig config;
    config.headless = !window;
    config.deterministic = true;  // scene switches on fixed frames: the same run every time

    std::array<Tally, KindCount> steady{}, first{};
    std::array<bool, KindCount> seen{};
    Tally warmup;
    std::vector<std::pair<long, long>> quietWithAllocs;  // frame, C++ allocations
    long frames = 0, levelFrames = 0;
    {
        rq::Engine engine(config);
        rq::Ref<Game::PlayerPhysics> ball;
        rq::Startup::Boot(engine, options, [level] {
            PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, 99);
            Game::GameHelper::LoadLevel(level);
        });
        constexpr long kWarmupFrames = 120;
        constexpr long kMaxFrames = 60L * 300;
        for (; frames < kMaxFrames && !engine.quitRequested(); ++frames) {
            rq::Scene* active = rq::SceneManager::Get().GetActiveScene();
            bool inLevel = active && active->buildIndex() == Game::GameHelper::SceneGame;
            if (inLevel) Listen(ball);
            g_frame = {};
            const long news0 = g_news, mallocs0 = g_mallocs;
            g_recording = g_where && inLevel && levelFrames >= kWarmupFrames;
            t_counted = true;
            if (sdlWindow) {
                SDL_Event ev;
                while (SDL_PollEvent(&ev)) rq::Platform::onEvent().Invoke(&ev);
            }
            engine.RunFrame(1.0f / 60.0f);
            t_counted = false;
            g_recording = false;
            if (!inLevel) {
                if (levelFrames > 0) break;  // the level is over and the menu is loading
                continue;
            }
            const long news = g_news - news0, mallocs = g_mallocs - mallocs0;
            const Kind kind = KindOf(g_frame);
            Tally* t = &steady[kind];
            if (levelFrames++ < kWarmupFrames) t = &warmup;
            else if (kind != Quiet && kind != End && !seen[kind]) {
                // The first of each kind (and each kind in a frame of several) fills pools.
                seen[kind] = true;
                t = &first[kind];
            }
            t->frames++;
            t->events += g_frame.coins + g_frame.jumps + g_frame.stars;
            t->news += news;
            t->mallocs += mallocs;
            if (t == &steady[Quiet] && news > 0 && quietWithAllocs.size() < 12)
                quietWithAllocs.emplace_back(levelFrames, news);
            if (g_frame.ended) break;
        }
        engine.NotifyQuit();
    }
    rq::Plugins::ShutdownAll();
    if (sdlWindow) {
        rq::Platform::SetWindow(nullptr);
        SDL_DestroyWindow(sdlWindow);
        SDL_Quit();
    }

    std::printf("level %d, %s, %ld level frames (script %s)\n", level, window ? "window" : "headless", levelFrames,
                input.c_str());
    std::printf("allocations on the main thread inside frames: C++ new / C malloc\n");
    auto line = [](const char* what, const Tally& t) {
        if (t.frames == 0) {
            std::printf("  %-34s none\n", what);
            return;
        }
        const double per = static_cast<double>(t.events ? t.events : t.frames);
        std::printf("  %-34s %5ld frames %4ld events  %7.2f / %7.2f per %s\n", what, t.frames, t.events,
                    static_cast<double>(t.news) / per, static_cast<double>(t.mallocs) / per,
                    t.events ? "event" : "frame");
    };
    line("warm-up (first 2 s of the level)", warmup);
    for (int k = Quiet; k < End; ++k) line(kKindNames[k], steady[k]);
    line(kKindNames[End], steady[End]);
    for (int k = Coin; k < End; ++k) line((std::string("first ") + kKindNames[k]).c_str(), first[k]);
    if (!quietWithAllocs.empty()) {
        std::printf("quiet frames that made C++ allocations (level frame: count):");
        for (auto& [f, n] : quietWithAllocs) std::printf(" %ld:%ld", f, n);
        std::printf("\n");
    }
    if (g_where) PrintStacks();
    return 0;
}
