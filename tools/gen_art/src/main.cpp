// gen_art: rasterises the game's vector art into PNG atlas pages plus Art/atlas.json.
//   gen_art [--contact-sheet FILE.png [--sheet-pages a,b]] [--preview FILE.png] [--threads N] [ART_DATA_DIR] OUTPUT_DIR
// --preview FILE.png writes mock level views (one per map) composed from the sprites.
// --sheet-pages limits the contact sheet to the listed page groups (e.g. "ui,world").
// OUTPUT_DIR receives the pages and atlas.json; if its last component is not "Art", an "Art"
// folder is made inside it (so both `gen_art out/generated` and `gen_art out/generated/Art` work).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Generate.h"

#ifndef RQ_ART_DATA_DIR
#define RQ_ART_DATA_DIR "assets/Art"
#endif

namespace fs = std::filesystem;
using namespace rq::artgen;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: gen_art [--contact-sheet FILE.png [--sheet-pages a,b]] [--preview FILE.png] [--threads N] [ART_DATA_DIR] OUTPUT_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    auto t0 = std::chrono::steady_clock::now();
    std::string sheetPath, sheetPages, previewPath;
    int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::string> pos;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--contact-sheet" && i + 1 < argc) sheetPath = argv[++i];
        else if (a == "--preview" && i + 1 < argc) previewPath = argv[++i];
        else if (a == "--sheet-pages" && i + 1 < argc) sheetPages = argv[++i];
        else if (a == "--threads" && i + 1 < argc) threads = std::max(1, std::atoi(argv[++i]));
        else if (a == "-h" || a == "--help") return Usage();
        else pos.push_back(a);
    }
    if (pos.empty() || pos.size() > 2) return Usage();
    fs::path dataDir = pos.size() == 2 ? fs::path(pos[0]) : fs::path(RQ_ART_DATA_DIR);
    fs::path outDir = pos.back();
    if (outDir.filename().empty()) outDir = outDir.parent_path();
    if (outDir.filename() != "Art") outDir /= "Art";

    try {
        nlohmann::json data;
        {
            std::ifstream in(dataDir / "art.json");
            if (!in) throw std::runtime_error("cannot read " + (dataDir / "art.json").string());
            data = nlohmann::json::parse(in);
        }
        Registry reg;
        AddAll(reg, data);
        std::vector<AtlasSprite> sprites = RenderAll(reg, threads);
        Atlas atlas = BuildAtlas(sprites);
        fs::create_directories(outDir);
        std::string err;
        for (size_t p = 0; p < atlas.pages.size(); ++p)
            if (!WritePng((outDir / atlas.pageNames[p]).string(), atlas.pages[p], err)) throw std::runtime_error(err);
        {
            std::ofstream js(outDir / "atlas.json");
            js << atlas.index.dump(1) << "\n";
            if (!js) throw std::runtime_error("cannot write atlas.json");
        }
        if (!sheetPath.empty()) {
            if (fs::path(sheetPath).has_parent_path()) fs::create_directories(fs::path(sheetPath).parent_path());
            std::vector<AtlasSprite> shown;
            for (const auto& s : sprites)
                if (sheetPages.empty() || ("," + sheetPages + ",").find("," + s.group + ",") != std::string::npos)
                    shown.push_back(s);
            if (!WritePng(sheetPath, ContactSheet(shown), err)) throw std::runtime_error(err);
        }
        if (!previewPath.empty()) {
            if (fs::path(previewPath).has_parent_path()) fs::create_directories(fs::path(previewPath).parent_path());
            if (!WritePng(previewPath, ScenePreview(sprites, data), err)) throw std::runtime_error(err);
        }
        double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("gen_art: %zu sprites on %zu pages in %s (%.2f s, %d threads)\n", sprites.size(),
                    atlas.pages.size(), outDir.string().c_str(), secs, threads);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_art: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
