/*
 * Hands the stored level result to the two parts of the win panel as it wakes: the star count to
 * the star images and the coin count to the coin display. Without a result, both receive 0.
 */
#include "game/ui/result/UILevelResultWin.h"

#include "engine/ui/Image.h"
#include "game/level/GameStatic.h"
#include "game/ui/result/UILevelResultWinCoin.h"
#include "game/ui/result/UIStarResult.h"

namespace Game {

void UILevelResultWin::Reflect(rq::TypeBuilder<UILevelResultWin>& t) {
    t.Field("_coin", &UILevelResultWin::_coin).Field("_imgStars", &UILevelResultWin::_imgStars);
}

void UILevelResultWin::Awake() {
    const auto& result = GameStatic::LevelResult();
    UIStarResult::Grade(_imgStars, result ? result->StarCount() : 0);
    if (UILevelResultWinCoin* coin = _coin.get()) coin->Construct(result ? result->CoinCount() : 0);
}

}  // namespace Game

RQ_COMPONENT(Game::UILevelResultWin, PFramework::CacheComponent)
