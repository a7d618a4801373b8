/*
 * Picks the content folders and hands them to rq::Assets: the binary's folder decides between the
 * installed pair and the build's pair, then --assets replaces the first root or, without that
 * flag, a non-empty environment variable goes in front of both.
 */
#include "app/rollquest/AssetRoots.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"

#ifndef RQ_INSTALL_DATA_FROM_BIN
#define RQ_INSTALL_DATA_FROM_BIN "../share/rollquest"
#endif

namespace rqapp {

std::vector<std::string> DefaultAssetRoots(const std::string& binDir) {
    std::error_code ec;
    std::filesystem::path data = std::filesystem::path(binDir) / RQ_INSTALL_DATA_FROM_BIN;
    // A failed lookup lands in ec instead of throwing and counts as no install tree.
    if (!binDir.empty() && std::filesystem::is_directory(data / "assets", ec))
        return {(data / "assets").lexically_normal().string(), (data / "generated").lexically_normal().string()};
    return {RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS};
}

void UseAssetRoots(const rq::AppOptions& options) {
    std::string binDir;
    if (char* base = SDL_GetBasePath()) {
        binDir = base;
        SDL_free(base);
    }
    std::vector<std::string> roots = DefaultAssetRoots(binDir);
    if (options.Has("assets")) {
        // The folder replaces the shipped content; generated art and sound still come from the build.
        roots.front() = options.Get("assets");
    } else if (const char* env = std::getenv("ROLLQUEST_ASSETS"); env && *env) {
        roots.insert(roots.begin(), env);
    }
    rq::Assets::SetRoots(std::move(roots));
}

}  // namespace rqapp
