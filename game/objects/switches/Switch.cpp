#include "game/objects/switches/Switch.h"

namespace Game {

void Switch::Reflect(rq::TypeBuilder<Switch>& t) {
    t.Field("_switchableObjects", &Switch::_switchableObjects).Field("_isOn", &Switch::_isOn);
}

void Switch::SwitchLogic(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    // A target destroyed during play reads as none and is passed over.
    for (const rq::Ref<SwitchableObject>& target : _switchableObjects)
        if (SwitchableObject* s = target.get()) s->Switch(isOn);
}

}  // namespace Game

RQ_COMPONENT(Game::Switch, PFramework::CacheComponent)
