/*
 * Switches between the win and lose panels from the result held by GameStatic. Construct is also
 * registered by name, so content can call it; the result must be stored before that call, as it is
 * read only then.
 */
#include "game/ui/result/UILevelResult.h"

#include "engine/core/GameObject.h"
#include "game/level/GameStatic.h"

namespace Game {

void UILevelResult::Reflect(rq::TypeBuilder<UILevelResult>& t) {
    t.Field("_objWin", &UILevelResult::_objWin).Field("_objLose", &UILevelResult::_objLose).Method("Construct", &UILevelResult::Construct);
}

void UILevelResult::Construct() {
    const auto& result = GameStatic::LevelResult();
    bool win = result && result->IsWin();
    if (auto* w = _objWin.get()) w->SetActive(win);
    if (auto* l = _objLose.get()) l->SetActive(!win);
}

}  // namespace Game

RQ_COMPONENT(Game::UILevelResult, PFramework::CacheComponent)
