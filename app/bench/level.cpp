// The largest shipped level, booted headless as the game runs it, with the ball holding right and
// jumping now and then, for 60 s of game time. Prints wall milliseconds per simulated second and
// the peak resident memory.
//
//   bench_level [--level N] [--seconds S] [--data-dir DIR]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Registration.h"
#include "engine/core/Startup.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/GameHelper.h"
#include "game/data/TemplateFactory.h"
#include "game/level/LevelScript.h"

namespace {

// The level with the widest template: the longest run, the most objects.
int LargestLevel() {
    int best = 0;
    float widest = -1;
    for (int i = 0; i < Game::GameHelper::TotalLevel(); ++i) {
        const rq::GameObject* t = Game::TemplateFactory::GetLevelTemplate(i);
        const auto* level = t ? t->GetComponent<Game::LevelScript>() : nullptr;
        if (level && level->GetRightBounds() > widest) {
            widest = level->GetRightBounds();
            best = i;
        }
    }
    return best;
}

long PeakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    rq::RegisterModules();
    int level = -1;
    double seconds = 60;
    std::string dataDir = (std::filesystem::temp_directory_path() / "rq-bench-level").string();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--level") level = std::atoi(argv[i + 1]);
        else if (k == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (k == "--data-dir") dataDir = argv[i + 1];
    }
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    rq::Files::SetDataDir(dataDir);
    if (level < 0) level = LargestLevel();

    // A scripted run: right held all the way, a jump every 1.3 s (to the finish or into a pit,
    // and back from the checkpoint: either way the world keeps working).
    const std::string input = (std::filesystem::path(dataDir) / "bench.input").string();
    {
        std::string script = "0.2 key right down\n";
        for (double t = 1.0; t < seconds; t += 1.3)
            script += std::to_string(t) + " key space down\n" + std::to_string(t + 0.15) + " key space up\n";
        if (!rq::Files::WriteAtomic(input, script)) return 1;
    }
    rq::AppOptions options;
    options.values = {{"input", input}};
    long frames = 0;
    double wall = 0;
    {
        rq::Engine engine(rq::EngineConfig{});
        rq::Startup::Boot(engine, options, [level] {
            PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, 99);
            Game::GameHelper::LoadLevel(level);
        });
        const long total = static_cast<long>(seconds * 60);
        const auto start = std::chrono::steady_clock::now();
        for (; frames < total; ++frames) engine.RunFrame(1.0f / 60.0f);
        wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        engine.NotifyQuit();
    }
    rq::Plugins::ShutdownAll();
    const double simulated = static_cast<double>(frames) / 60.0;
    std::printf("level %d: %.1f s simulated in %.0f ms wall: %.2f ms per simulated second (%.3f ms per frame)\n",
                level, simulated, wall, wall / simulated, wall / static_cast<double>(frames));
    std::printf("peak resident memory: %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024.0);
    return 0;
}
