// The win panel: the run's stars (grey above the grade) and its coin count.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Image;
}

namespace Game {

class UILevelResultWinCoin;

class UILevelResultWin : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UILevelResultWin>& t);

    rq::Ref<UILevelResultWinCoin> _coin;
    std::vector<rq::Ref<rq::Image>> _imgStars;

protected:
    void Awake() override;
};

}  // namespace Game
