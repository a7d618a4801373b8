// Save and load times of the persisted blocks: each block as the game holds it after a while of
// play, and a progress block holding 1,000 level records; then what one pause, quit or scene
// change costs: the commit of all three blocks (journal, three replaced files, journal removed,
// every file and the folder synced), on the game's thread or handed to the background writer.
// Prints median microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Registration.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "framework/core/data/SaveSet.h"
#include "game/data/DataMain.h"

namespace {

using Clock = std::chrono::steady_clock;

double MedianMicros(int runs, const std::function<void()>& fn) {
    std::vector<double> t;
    t.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        auto a = Clock::now();
        fn();
        t.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    std::nth_element(t.begin(), t.begin() + runs / 2, t.end());
    return t[static_cast<size_t>(runs / 2)];
}

template <class T>
void Measure(const char* label, int runs) {
    const std::string name = T::FileName();
    (void)T::Instance();
    const rq::TypeInfo* type = rq::TypeRegistry::Get().Of<T>();
    // The work a save does before the disk: record -> JSON -> CBOR.
    const double encode = MedianMicros(runs, [&] {
        auto b = PFramework::DataHelper::Encode(PFramework::DataHelper::ToJson(type, &T::Instance()));
        if (b.empty()) std::fprintf(stderr, "encode failed\n");
    });
    // The block alone (Save()): encode, temporary file, fsync, rename, folder fsync.
    const double save = MedianMicros(runs, [] { (void)T::SaveCurrent(); });
    const auto bytes = rq::Files::ReadAll(rq::Files::DataPath(name)).value_or(std::vector<uint8_t>{});
    const double load = MedianMicros(runs, [&] {
        auto block = PFramework::DataHelper::Load<T>(name);
        if (!block) std::fprintf(stderr, "load failed\n");
    });
    std::printf("%-28s %7zu bytes   encode %8.1f us   save+fsync %9.1f us   load %8.1f us\n", label, bytes.size(),
                encode, save, load);
}

void MeasureCommit(const char* label, int runs) {
    // What pause and quit cost: the whole commit on the game's thread, syncs included.
    const double commit = MedianMicros(runs, [] {
        if (!PFramework::SaveSet::SaveAll()) std::fprintf(stderr, "commit failed\n");
    });
    // What a scene change costs the frame: encoding, then the writer takes over. Each run waits
    // for the previous commit outside the measured part, as frames between scene changes would.
    PFramework::SaveSet::SetBackgroundWrites(true);
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        PFramework::SaveSet::Flush();
        auto a = Clock::now();
        PFramework::SaveSet::SaveAllSoon();
        t.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    PFramework::SaveSet::SetBackgroundWrites(false);
    std::nth_element(t.begin(), t.begin() + runs / 2, t.end());
    std::printf("%-28s commit %9.1f us on the game's thread (pause, quit)   %8.1f us (scene change, background)\n",
                label, commit, t[static_cast<size_t>(runs / 2)]);
}

}  // namespace

int main() {
    rq::RegisterModules();
    const auto dir = std::filesystem::temp_directory_path() / "rq-bench-save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    rq::Files::SetDataDir(dir.string());
    rq::Engine engine;
    const int runs = 201;

    Measure<PFramework::PDataSettings>("PFramework.PDataSettings", runs);
    PFramework::PDataResource::GetResourceData(PFramework::PResourceType::Coin)->SetData(123456);
    Measure<PFramework::PDataResource>("PFramework.PDataResource", runs);

    // A season of play: three maps of levels, a dozen skins, gifts.
    for (int i = 0; i < 36; ++i) {
        auto& l = Game::DataMain::GetLevelData(i);
        l.Unlock();
        l.Complete();
        l.SetStarGrade(i % 4);
        for (int p = 0; p < 3; ++p) l.Play();
    }
    for (int id : {1000, 1001, 2000, 2003}) Game::DataMain::GetSkinData(id).Unlock();
    for (int g = 0; g < 5; ++g) Game::DataMain::GetGiftData(g).AddCount(g);
    Measure<Game::DataMain>("Game.DataMain (36 levels)", runs);
    MeasureCommit("all blocks (36 levels)", runs);

    for (int i = 36; i < 1000; ++i) Game::DataMain::GetLevelData(i).SetStarGrade(i % 4);
    Measure<Game::DataMain>("Game.DataMain (1000 levels)", runs);
    MeasureCommit("all blocks (1000 levels)", runs);

    std::filesystem::remove_all(dir);
    return 0;
}
