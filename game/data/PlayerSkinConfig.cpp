/*
 * Looks up ball skins in the catalogue that GameConfig holds, using ids that pack group and
 * position into one number. The look-ups go through ListSkinGroup, which turns a null catalogue
 * into an empty list, so the other functions need not test for null. GetRandomSkin also asks
 * DataMain which skins are unlocked.
 */
#include "game/data/PlayerSkinConfig.h"

#include <stdexcept>

#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "framework/core/utils/PRandom.h"

namespace Game {

void PlayerSkinConfig::Skin::Reflect(rq::TypeBuilder<Skin>& t) {
    t.Field("_strSkin", &Skin::_strSkin).Field("_type", &Skin::_type).Field("_price", &Skin::_price);
}

void PlayerSkinConfig::Group::Reflect(rq::TypeBuilder<Group>& t) {
    t.Field("_title", &Group::_title).Field("_skins", &Group::_skins);
}

void PlayerSkinConfig::Reflect(rq::TypeBuilder<PlayerSkinConfig>& t) {
    t.Field("_listSkinGroup", &PlayerSkinConfig::_listSkinGroup);
}

const PlayerSkinConfig* PlayerSkinConfig::Instance() { return GameConfig::PlayerSkinConfig(); }

const std::vector<PlayerSkinConfig::Group>& PlayerSkinConfig::ListSkinGroup() {
    // Static, because the function returns a reference and needs an empty list that outlives the
    // call.
    static const std::vector<Group> none;
    const PlayerSkinConfig* c = Instance();
    return c ? c->_listSkinGroup : none;
}

const std::vector<PlayerSkinConfig::Skin>& PlayerSkinConfig::ListSkinPremium() {
    static const std::vector<Skin> none;
    const auto& groups = ListSkinGroup();
    return groups.empty() ? none : groups.front()._skins;
}

bool PlayerSkinConfig::IsValidSkinID(int skinID) {
    const auto& groups = ListSkinGroup();
    // The default skin exists even without a catalogue.
    if (groups.empty()) return skinID == 0;
    if (skinID < 0) return false;
    // Undoes SkinIDOf: 2001 gives group 2001 / 1000 = 2 and position 2001 % 1000 = 1. This relies
    // on groups of at most 1000 skins, as position 1000 of group 0 would share id 1000 with the
    // first skin of group 1.
    const auto group = static_cast<size_t>(skinID / IDSpacing);
    const auto position = static_cast<size_t>(skinID % IDSpacing);
    return group < groups.size() && position < groups[group]._skins.size();
}

const PlayerSkinConfig::Skin& PlayerSkinConfig::GetSkin(int skinID) {
    // The empty test is needed as well, since IsValidSkinID accepts 0 without a catalogue and
    // there is then no Skin to refer to.
    if (skinID < 0 || !IsValidSkinID(skinID) || ListSkinGroup().empty())
        throw std::out_of_range("PlayerSkinConfig::GetSkin: no skin " + std::to_string(skinID));
    return ListSkinGroup()[static_cast<size_t>(skinID / IDSpacing)]._skins[static_cast<size_t>(skinID % IDSpacing)];
}

std::vector<int> PlayerSkinConfig::AllSkinIDs() {
    std::vector<int> ids;
    const auto& groups = ListSkinGroup();
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t p = 0; p < groups[g]._skins.size(); ++p) ids.push_back(SkinIDOf(static_cast<int>(g), static_cast<int>(p)));
    return ids;
}

int PlayerSkinConfig::GetRandomSkin() {
    std::vector<int> candidates;
    const auto& groups = ListSkinGroup();
    // Starts at 1 to leave out the group every player owns.
    for (size_t g = 1; g < groups.size(); ++g)
        for (size_t p = 0; p < groups[g]._skins.size(); ++p) {
            const int id = SkinIDOf(static_cast<int>(g), static_cast<int>(p));
            if (!DataMain::GetSkinData(id).IsUnlocked()) candidates.push_back(id);
        }
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(PFramework::PRandom::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Game

RQ_RECORD(Game::PlayerSkinConfig, rq::Asset)
