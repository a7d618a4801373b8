/*
 * Collects sprite definitions in a registry and turns the "#rrggbb" strings of the art data into
 * colours. AddAll passes one registry and one JSON document through the families in turn, and
 * definitions are kept in the order they were added. A missing colour key throws with the key's
 * name instead of falling back to a default.
 */
#include "Art.h"

#include <stdexcept>

namespace rq::artgen {

SpriteDef& Registry::add(std::string name, std::string page, int w, int h, std::function<void(Canvas&)> draw) {
    SpriteDef d;
    d.name = std::move(name);
    d.page = std::move(page);
    d.w = w;
    d.h = h;
    d.draw = std::move(draw);
    defs_.push_back(std::move(d));
    // The caller sets pivot, ppu and border through this reference. It points into a vector, so it
    // must not be used after the next add, which may move the elements.
    return defs_.back();
}

namespace {

Color Parse(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') throw std::runtime_error("bad colour '" + s + "' (want #rrggbb)");
    return Hex(uint32_t(std::stoul(s.substr(1), nullptr, 16)));
}

}  // namespace

Color JColor(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) throw std::runtime_error(std::string("art data: missing colour '") + key + "'");
    return Parse(j.at(key).get<std::string>());
}

std::vector<Color> JColors(const nlohmann::json& j, const char* key) {
    std::vector<Color> out;
    if (!j.contains(key)) throw std::runtime_error(std::string("art data: missing colours '") + key + "'");
    for (const auto& v : j.at(key)) out.push_back(Parse(v.get<std::string>()));
    return out;
}

void AddAll(Registry& r, const nlohmann::json& data) {
    AddBall(r, data);
    AddPickups(r, data);
    AddObjects(r, data);
    AddEffects(r, data);
    AddEnemies(r, data);
    AddBosses(r, data);
    AddBossFx(r, data);
    AddThemes(r, data);
    AddUi(r, data);
    AddBossUi(r, data);
    AddTransition(r, data);
    AddShop(r, data);
    AddPlatforms(r, data);
    AddMeshesBg(r, data);
    AddBoxes(r, data);
    AddSwitches(r, data);
    AddProjectiles(r, data);
    AddHazards(r, data);
    AddRewards(r, data);
}

}  // namespace rq::artgen
