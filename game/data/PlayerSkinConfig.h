// The ball-skin catalogue. A skin's id is its group index x IDSpacing + its position in the group
// (the second skin of group 2 is 2001); skin 0 is the default. Group 0 is owned by every player.
// Authored as its own asset (SingletonAssets/Game.PlayerSkinConfig) that GameConfig points at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "framework/core/data/PResourceValue.h"

namespace Game {

class PlayerSkinConfig : public rq::Asset {
public:
    static constexpr int IDSpacing = 1000;

    struct Skin {
        enum class Type : int32_t { Premium = 0, Video = 1, Resource = 2 };

        [[nodiscard]] const std::string& StrSkin() const { return _strSkin; }
        [[nodiscard]] Type SkinType() const { return _type; }
        [[nodiscard]] const PFramework::PResourceValue& Price() const { return _price; }

        std::string _strSkin;  // the skin's name in the ball rig
        Type _type = Type::Premium;
        PFramework::PResourceValue _price;

        static void Reflect(rq::TypeBuilder<Skin>& t);
    };

    struct Group {
        [[nodiscard]] const std::string& Title() const { return _title; }
        [[nodiscard]] const std::vector<Skin>& Skins() const { return _skins; }

        std::string _title;
        std::vector<Skin> _skins;

        static void Reflect(rq::TypeBuilder<Group>& t);
    };

    static void Reflect(rq::TypeBuilder<PlayerSkinConfig>& t);

    // GameConfig's catalogue; null when none is authored (every look-up then sees an empty catalogue).
    [[nodiscard]] static const PlayerSkinConfig* Instance();
    [[nodiscard]] static const std::vector<Group>& ListSkinGroup();
    // The first group's skins.
    [[nodiscard]] static const std::vector<Skin>& ListSkinPremium();
    // Throws std::out_of_range for an id outside the catalogue.
    [[nodiscard]] static const Skin& GetSkin(int skinID);
    [[nodiscard]] static bool IsValidSkinID(int skinID);
    [[nodiscard]] static int SkinIDOf(int group, int position) { return group * IDSpacing + position; }
    // Every id of the catalogue, group by group.
    [[nodiscard]] static std::vector<int> AllSkinIDs();
    // A not-owned skin outside the first group, uniformly at random; 0 when there is none.
    [[nodiscard]] static int GetRandomSkin();

    std::vector<Group> _listSkinGroup;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::PlayerSkinConfig::Skin::Type, {"Premium", Game::PlayerSkinConfig::Skin::Type::Premium},
              {"Video", Game::PlayerSkinConfig::Skin::Type::Video},
              {"Resource", Game::PlayerSkinConfig::Skin::Type::Resource})
