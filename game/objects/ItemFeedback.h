// What a pick-up shows when it is taken: a floating text at the item and, for a refused video, a
// toast. The texts live in the interface module, which builds on the level and so on this one;
// it plugs its functions in here when it loads, and without it pick-ups simply stay silent.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Game {

class ItemFeedback {
public:
    using FloatingText = std::function<void(rq::Vector3 pos, const std::string& msg, rq::Color color)>;
    using Toast = std::function<void(const std::string& msg)>;

    static void SetFloatingText(FloatingText f);
    static void SetToast(Toast f);

    static void ShowText(rq::Vector3 pos, const std::string& msg, rq::Color color);
    static void ShowToast(const std::string& msg);
};

}  // namespace Game
