// An on/off state pushed to any number of switchable objects (doors, drawbridges, lasers, path and
// switch planks). The button and the lever are its two kinds; both change it only through
// SwitchLogic.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/objects/SwitchableObject.h"

namespace Game {

class Switch : public PFramework::CacheComponent {
public:
    [[nodiscard]] bool IsOn() const { return _isOn; }
    [[nodiscard]] const std::vector<rq::Ref<SwitchableObject>>& SwitchableObjects() const { return _switchableObjects; }

    // Targets made in code (content lists them in `_switchableObjects`).
    void AddSwitchableObject(SwitchableObject* target) { _switchableObjects.emplace_back(target); }

    // Sets the state and tells every target, in list order; asking for the state it already has
    // tells nobody.
    void SwitchLogic(bool isOn);

    static void Reflect(rq::TypeBuilder<Switch>& t);

protected:
    std::vector<rq::Ref<SwitchableObject>> _switchableObjects;
    bool _isOn = true;
};

}  // namespace Game
