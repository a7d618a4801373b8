// Marks the root of the in-level interface; it has no behaviour of its own.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class UIGame : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIGame>&) {}
};

}  // namespace Game
