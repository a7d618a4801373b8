// Content files from a hostile author: the document is read through the engine's own file path,
// built (a scene's objects into the active scene, anything else as one detached tree) and
// destroyed. ContentError is the documented refusal; any other exception, a crash or a sanitizer
// report is a finding. Templates and assets it names come from the shipped content.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Plugins.h"
#include "engine/core/Registration.h"
#include "engine/core/Scene.h"

namespace {

namespace fs = std::filesystem;

// No ".json": nothing in a fuzzed document can name this file as a template or an asset.
constexpr const char* kInput = "Fuzz/input";

// Made once and never torn down: the loader's caches are function statics that the process exit
// may destroy first, so only the scratch folder is removed at exit.
struct Harness {
    fs::path root;
    rq::Engine* engine = nullptr;

    Harness() {
        std::string dir = (fs::temp_directory_path() / "rq-fuzz-content-XXXXXX").string();
        if (!mkdtemp(dir.data())) {
            std::perror("content_fuzzer: mkdtemp");
            std::abort();
        }
        root = dir;
        fs::create_directories(root / "Fuzz");
        rq::Assets::SetRoots({root.string(), RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        // Bad content is expected on every input; its warnings would only slow the run down.
        rq::Log::SetSink([](rq::LogLevel, const std::string&) {});
        engine = new rq::Engine();
        rq::Plugins::InstallAll(*engine, rq::AppOptions{});
    }

    void Write(const uint8_t* data, size_t size) const {
        std::ofstream out(root / kInput, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) {
            std::fputs("content_fuzzer: cannot write the input file\n", stderr);
            std::abort();
        }
    }
};

Harness* g_harness = nullptr;

void BuildAndDestroy(const rq::Json& doc) {
    std::vector<rq::GameObject*> roots;
    if (doc.is_object() && doc.contains("objects")) {
        roots = rq::ContentLoader::BuildScene(doc, kInput, rq::SceneManager::Get().GetActiveScene());
    } else {
        rq::GameObject* root = rq::ContentLoader::BuildDetached(doc, kInput);
        rq::ContentLoader::Place(root, nullptr, nullptr);
        roots.push_back(root);
    }
    for (rq::GameObject* r : roots) rq::DestroyImmediate(r);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rq::RegisterModules();
    g_harness = new Harness();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(g_harness->root, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_harness->Write(data, size);
    try {
        BuildAndDestroy(rq::ContentLoader::ParseFile(kInput));
    } catch (const rq::ContentError&) {
        // Refused with file, path and field: the documented outcome for bad content.
    }
    return 0;
}
