// The sprite registry: every family of art (a C++ file under art/) adds named sprites with their
// size, page, pivot, pixels per unit, optional 9-slice border and a function that draws them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Raster.h"

namespace rq::artgen {

// Pixels per world unit. The camera shows ~10 units of height: at 1280x720 one unit is 72 screen
// pixels, on a 1440p phone 144; world art is drawn at 128 (the hero ball at 256, since the shop and
// menus show it large) and the far backgrounds at 64, where softness is welcome.
constexpr int kPpuBall = 256;
constexpr int kPpuWorld = 128;
constexpr int kPpuBackground = 64;
constexpr int kPpuUi = 100;

struct SpriteDef {
    std::string name;
    std::string page;
    int w = 0, h = 0;
    std::array<double, 2> pivot{0.5, 0.5};  // 0..1 of the box, origin bottom-left
    int ppu = kPpuWorld;
    std::optional<std::array<int, 4>> border;  // l, b, r, t in pixels (9-slice)
    std::function<void(Canvas&)> draw;
};

class Registry {
public:
    SpriteDef& add(std::string name, std::string page, int w, int h, std::function<void(Canvas&)> draw);
    [[nodiscard]] const std::vector<SpriteDef>& all() const { return defs_; }

private:
    std::vector<SpriteDef> defs_;
};

// Colours read from the art data (assets/Art/art.json): "#rrggbb" strings.
[[nodiscard]] Color JColor(const nlohmann::json& j, const char* key);
[[nodiscard]] std::vector<Color> JColors(const nlohmann::json& j, const char* key);

// One function per family; each reads what it needs from the data.
void AddBall(Registry& r, const nlohmann::json& data);
void AddPickups(Registry& r, const nlohmann::json& data);
void AddObjects(Registry& r, const nlohmann::json& data);
void AddThemes(Registry& r, const nlohmann::json& data);
void AddEnemies(Registry& r, const nlohmann::json& data);
void AddBosses(Registry& r, const nlohmann::json& data);
void AddBossFx(Registry& r, const nlohmann::json& data);
void AddEffects(Registry& r, const nlohmann::json& data);
void AddUi(Registry& r, const nlohmann::json& data);
void AddBossUi(Registry& r, const nlohmann::json& data);
void AddTransition(Registry& r, const nlohmann::json& data);
void AddShop(Registry& r, const nlohmann::json& data);
void AddPlatforms(Registry& r, const nlohmann::json& data);
void AddMeshesBg(Registry& r, const nlohmann::json& data);
void AddBoxes(Registry& r, const nlohmann::json& data);
void AddSwitches(Registry& r, const nlohmann::json& data);
void AddProjectiles(Registry& r, const nlohmann::json& data);
void AddHazards(Registry& r, const nlohmann::json& data);
void AddRewards(Registry& r, const nlohmann::json& data);

// All families in a fixed order.
void AddAll(Registry& r, const nlohmann::json& data);

}  // namespace rq::artgen
