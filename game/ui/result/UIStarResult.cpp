/*
 * Colours a row of star images by grade: Awake takes the star count from the current level result
 * and passes it to the static Grade, which works on whatever image list it is given.
 */
#include "game/ui/result/UIStarResult.h"

#include "engine/ui/Image.h"
#include "game/data/MaterialFactory.h"
#include "game/level/GameStatic.h"

namespace Game {

void UIStarResult::Reflect(rq::TypeBuilder<UIStarResult>& t) { t.Field("_imgStars", &UIStarResult::_imgStars); }

void UIStarResult::Grade(const std::vector<rq::Ref<rq::Image>>& stars, int starCount) {
    // Interface images have no material slot: they take the grey material's luminance switch.
    const rq::Material* grey = MaterialFactory::MatGrayscale();
    // Without a grey material, or with its switch off, the whole row stays in colour.
    const bool greyOut = grey && grey->grayscale();
    // With starCount 2 and three images, indices 0 and 1 keep their colour and index 2 turns grey.
    for (size_t i = 0; i < stars.size(); ++i)
        if (rq::Image* star = stars[i].get()) star->SetGrayscale(greyOut && static_cast<int>(i) >= starCount);
}

void UIStarResult::Awake() {
    const auto& result = GameStatic::LevelResult();
    // No level result counts as 0 stars.
    Grade(_imgStars, result ? result->StarCount() : 0);
}

}  // namespace Game

RQ_COMPONENT(Game::UIStarResult, PFramework::CacheComponent)
