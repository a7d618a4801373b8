/*
 * Registers the ObjectScript component with CacheComponent as its base.
 */
#include "game/objects/ObjectScript.h"

RQ_COMPONENT(Game::ObjectScript, PFramework::CacheComponent)
