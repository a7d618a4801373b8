// Object templates by role, from SingletonAssets/Game.TemplateFactory. Every entry is a template name
// built on first use, so the menu can count levels without building every level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/SingletonAsset.h"
#include "game/data/TemplateRef.h"

namespace Game {

class TemplateFactory : public PFramework::SingletonAsset<TemplateFactory> {
public:
    static void Reflect(rq::TypeBuilder<TemplateFactory>& t);

    [[nodiscard]] static rq::GameObject* ObjNotificationText() { return Ref(&TemplateFactory::_objNotificationText, "_objNotificationText"); }
    [[nodiscard]] static rq::GameObject* ObjNotificationTextUI() { return Ref(&TemplateFactory::_objNotificationTextUI, "_objNotificationTextUI"); }
    [[nodiscard]] static rq::GameObject* ObjPlayer() { return Ref(&TemplateFactory::_objPlayer, "_objPlayer"); }
    [[nodiscard]] static rq::GameObject* PopupObtained() { return Ref(&TemplateFactory::_popupObtained, "_popupObtained"); }
    [[nodiscard]] static rq::GameObject* PopupDailyReward() { return Ref(&TemplateFactory::_popupDailyReward, "_popupDailyReward"); }
    [[nodiscard]] static rq::GameObject* PopupRateGame() { return Ref(&TemplateFactory::_popupRateGame, "_popupRateGame"); }
    [[nodiscard]] static rq::GameObject* PopupRevive() { return Ref(&TemplateFactory::_popupRevive, "_popupRevive"); }
    [[nodiscard]] static rq::GameObject* PopupShop() { return Ref(&TemplateFactory::_popupShop, "_popupShop"); }
    [[nodiscard]] static rq::GameObject* PopupFreeSkin() { return Ref(&TemplateFactory::_popupFreeSkin, "_popupFreeSkin"); }
    [[nodiscard]] static rq::GameObject* LevelBounds() { return Ref(&TemplateFactory::_levelBounds, "_levelBounds"); }
    [[nodiscard]] static rq::GameObject* LevelBoard() { return Ref(&TemplateFactory::_levelBoard, "_levelBoard"); }

    // Template names in play order. Setting them (tests, tools) affects this run only.
    [[nodiscard]] static const std::vector<TemplateRef>& LevelTemplates();
    static void SetLevelTemplates(std::vector<TemplateRef> names);
    // The template at levelIndex clamped to the list; null when there are no levels. A template
    // that fails to load throws rq::ContentError.
    [[nodiscard]] static rq::GameObject* GetLevelTemplate(int levelIndex);

    TemplateRef _objNotificationText;
    TemplateRef _objNotificationTextUI;
    TemplateRef _objPlayer;
    TemplateRef _popupObtained;
    TemplateRef _popupDailyReward;
    TemplateRef _popupRateGame;
    TemplateRef _popupRevive;
    TemplateRef _popupShop;
    TemplateRef _popupFreeSkin;
    std::vector<TemplateRef> _levelTemplates;
    TemplateRef _levelBounds;
    TemplateRef _levelBoard;

private:
    // A template that fails to load is reported and reads as none, as an unset entry would.
    static rq::GameObject* Ref(TemplateRef TemplateFactory::*field, const char* name) {
        const TemplateFactory* f = Instance();
        return f ? (f->*field).TryGet(std::string("SingletonAssets/Game.TemplateFactory.json: ") + name) : nullptr;
    }
};

}  // namespace Game
