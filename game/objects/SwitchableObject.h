// The base of everything a switch turns on or off (doors, drawbridges, lasers, path and switch
// planks). A switch holds a list of these and calls Switch on each when its state changes.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class SwitchableObject : public PFramework::CacheComponent {
public:
    // Nothing in the base: an object that ignores its switch is still a valid target.
    virtual void Switch(bool isOn) { (void)isOn; }

    static void Reflect(rq::TypeBuilder<SwitchableObject>&) {}
};

}  // namespace Game
