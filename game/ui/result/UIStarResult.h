// The stars of a result panel: the stars of the run's grade in colour, the rest greyed out.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Image;
}

namespace Game {

class UIStarResult : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIStarResult>& t);
    // Star i (from 0) keeps its colour when i < starCount and turns grey otherwise.
    static void Grade(const std::vector<rq::Ref<rq::Image>>& stars, int starCount);

    std::vector<rq::Ref<rq::Image>> _imgStars;

protected:
    void Awake() override;
};

}  // namespace Game
