/*
 * Defines registration functions with empty bodies: calling one leaves the registry unchanged and
 * never reads the JSON data.
 */
#include "Art.h"
namespace rq::artgen {
void AddPickups(Registry&, const nlohmann::json&) {}
void AddObjects(Registry&, const nlohmann::json&) {}
void AddThemes(Registry&, const nlohmann::json&) {}
void AddEnemies(Registry&, const nlohmann::json&) {}
void AddBosses(Registry&, const nlohmann::json&) {}
void AddEffects(Registry&, const nlohmann::json&) {}
void AddUi(Registry&, const nlohmann::json&) {}
}
