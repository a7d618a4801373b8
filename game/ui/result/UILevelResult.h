// The result screen the menu shows after a level run: the win panel or the lose panel.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UILevelResult : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UILevelResult>& t);
    // Shows the panel matching the stored result (the lose panel when none is stored).
    void Construct();

    rq::Ref<rq::GameObject> _objWin;
    rq::Ref<rq::GameObject> _objLose;
};

}  // namespace Game
