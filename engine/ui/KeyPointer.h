// Lets desktop keys press an interface rect: while a bound key is held, a virtual pointer presses
// the rect's centre through the same raycast and notifications as a touch, so a control area
// behaves identically under a finger and under a key ("_keys": ["Left", "A"]).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace rq {

class KeyPointer : public Component {
public:
    static void Reflect(TypeBuilder<KeyPointer>& t);
    // Key names as the platform spells them ("Left", "Space", "A"); unknown names are ignored.
    std::vector<std::string> _keys;

    [[nodiscard]] bool Binds(int scancode) const;
    // Screen pixels of the rect's centre.
    [[nodiscard]] Vector2 ScreenCenter() const;
    [[nodiscard]] static const std::vector<KeyPointer*>& Active();
    // SDL scancode for a key name; 0 when unknown.
    [[nodiscard]] static int ScancodeFromName(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<int> scancodes_;
};

}  // namespace rq
