/*
 * Refuses a run whose request cannot be met, in two stages: the content folders first, then the
 * input script and the level or scene number. Every refusal goes through one helper that logs the
 * reason, reports the failure kind and returns false, so the caller only has to stop.
 */
#include "app/rollquest/Preflight.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/rollquest/Options.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputScript.h"
#include "game/data/GameHelper.h"

namespace rqapp {

namespace {
bool Refuse(rq::Failure kind, const std::string& why) {
    rq::Log::Error(why);
    rq::Failures::Report(kind);
    return false;
}

// "0 to 5", or "none" for an empty list.
std::string Range(int count) { return count > 0 ? "0 to " + std::to_string(count - 1) : "none"; }
}  // namespace

bool CheckAssets(const rq::AppOptions& options) {
    std::string asked = options.Get("assets");
    // The variable counts only when the option gives an empty string, so the command line wins.
    if (const char* env = std::getenv("ROLLQUEST_ASSETS"); asked.empty() && env) asked = env;
    std::error_code ec;
    if (!asked.empty() && !std::filesystem::is_directory(asked, ec))
        return Refuse(rq::Failure::MissingAssets, "the assets folder " + asked + " does not exist");
    // Every run starts from the scene list; without it nothing can load.
    const std::string marker = "Scenes/BuildSettings.json";
    if (rq::Assets::Resolve(marker).empty()) {
        std::string roots;
        for (const auto& r : rq::Assets::Roots()) roots += (roots.empty() ? "" : ", ") + r;
        return Refuse(rq::Failure::MissingAssets, "no assets found: " + marker + " is in none of " + roots);
    }
    return true;
}

bool CheckRequest(const rq::AppOptions& options) {
    // The script is loaded only for its errors and then dropped; catching them here reports Usage,
    // where main would report Content.
    if (options.Has("input")) {
        try {
            (void)rq::InputScript::Load(options.Get("input"));
        } catch (const rq::ContentError& e) {
            return Refuse(rq::Failure::Usage, std::string("input script refused:\n") + e.what());
        }
    }
    // A level takes precedence: with both options given, the scene number is not checked.
    if (options.Has("level")) {
        int64_t level = IntegerFlag(options, "level", 0);
        int count = Game::GameHelper::TotalLevel();
        // Valid numbers stop at count - 1: with 5 levels, level 5 is refused with "0 to 4", and
        // with no levels even level 0 is refused, with "none".
        if (level >= count)
            return Refuse(rq::Failure::MissingLevel,
                          "no level " + std::to_string(level) + ": the levels are " + Range(count));
    } else if (options.Has("scene")) {
        int64_t scene = IntegerFlag(options, "scene", 0);
        int count = rq::SceneManager::Get().sceneCountInBuildSettings();
        if (scene >= count)
            return Refuse(rq::Failure::MissingLevel,
                          "no scene " + std::to_string(scene) + ": the scenes are " + Range(count));
    }
    return true;
}

}  // namespace rqapp
