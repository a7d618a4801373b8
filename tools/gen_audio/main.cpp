// Synthesises every shipped sound and music loop into OUTDIR/Audio/<name>.ogg (Ogg Vorbis).
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "src/Analysis.h"
#include "src/Catalogue.h"
#include "src/Wav.h"

namespace ag = rq::audiogen;

namespace {
// Renders the clips of the catalogue in parallel, writes each to its own file and reports its
// length and levels. main creates the output folder, starts one thread per clip running Generate,
// and joins them before it reads the results. A Result carries either the measurements or an error
// text, and an empty error means success, so one failed clip does not stop the others but does
// make the exit code 1.
struct Result {
    ag::Levels levels;
    double seconds = 0;
    std::string error;
};

// Turns a std::exception into an error text, because an exception that escapes a thread's function
// terminates the whole program.
Result Generate(const ag::ClipSpec& spec, const std::filesystem::path& dir) {
    Result r;
    try {
        // Levels and length are taken from the quantised buffer, the same samples that are passed
        // to the encoder.
        ag::Buffer b = ag::Quantise(ag::RenderClip(spec));
        r.levels = ag::Measure(b);
        r.seconds = b.seconds();
        auto bytes = ag::EncodeClip(spec, b);
        std::filesystem::path file = dir / ag::FileName(spec);
        if (bytes.empty()) r.error = "cannot encode";
        else if (!ag::WriteFile(file.string(), bytes)) r.error = "cannot write file";
        // A clip that changed format leaves no stale file behind for an install to pick up.
        std::error_code ignored;
        for (const char* old : {".wav", ".ogg"})
            if (file.extension() != old) std::filesystem::remove(dir / (spec.name + old), ignored);
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    return r;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR   (writes OUTDIR/Audio/*.ogg)\n", argv[0]);
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    std::filesystem::path dir = std::filesystem::path(argv[1]) / "Audio";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "gen_audio: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const auto& clips = ag::Catalogue();
    std::vector<Result> results(clips.size());
    // Clips are independent and each is deterministic, so rendering them side by side changes nothing.
    std::vector<std::thread> workers;
    // Each thread writes only to its own element, so no lock is needed, provided results is never
    // resized while they run. The index is copied because the loop goes on changing i.
    for (size_t i = 0; i < clips.size(); ++i)
        workers.emplace_back([&, i] { results[i] = Generate(clips[i], dir); });
    // Joining makes the results complete before they are read; destroying a thread that is still
    // joinable would end the program.
    for (auto& w : workers) w.join();

    int failures = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        const auto& r = results[i];
        if (!r.error.empty()) {
            std::fprintf(stderr, "gen_audio: %s: %s\n", clips[i].name.c_str(), r.error.c_str());
            ++failures;
            continue;
        }
        std::printf("%-16s %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS\n", clips[i].name.c_str(), r.seconds,
                    ag::ToDb(r.levels.peak), ag::ToDb(r.levels.rms));
    }
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%zu clips in %.2f s -> %s\n", clips.size() - failures, took, dir.string().c_str());
    return failures ? 1 : 0;
}
