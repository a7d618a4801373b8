/*
 * Makes the component known to the engine, with CacheComponent as its base.
 */
#include "game/ui/hud/UIGame.h"

RQ_COMPONENT(Game::UIGame, PFramework::CacheComponent)
