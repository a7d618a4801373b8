// The level buttons of the menu and the result panels: the furthest unlocked level in reach, the
// next one or the same one again. Next to a level out of reach (LevelAccess) goes to the menu with
// a notice that it is coming.
#pragma once

#include "framework/ui/ButtonBase.h"
#include "framework/ui/Buttons.h"

namespace Game {

class ButtonPlay : public PFramework::ButtonBase {
public:
    enum class Type { Lastest = 0, Next = 1, Replay = 2 };

    static void Reflect(rq::TypeBuilder<ButtonPlay>& t);
    // The level a click would load for that kind of button.
    [[nodiscard]] static int TargetLevel(Type type);

    Type _type = Type::Lastest;

protected:
    void Button_OnClicked() override;
};

// Back to the menu from anywhere.
class ButtonHome : public PFramework::ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonHome>&) {}

protected:
    void Button_OnClicked() override;
};

// On the menu's result screen only: reloading the menu shows it without the result.
class ButtonMenuHome : public PFramework::ButtonReloadScene {
public:
    static void Reflect(rq::TypeBuilder<ButtonMenuHome>&) {}

protected:
    void Awake() override;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::ButtonPlay::Type, {"Lastest", Game::ButtonPlay::Type::Lastest}, {"Next", Game::ButtonPlay::Type::Next},
              {"Replay", Game::ButtonPlay::Type::Replay})
