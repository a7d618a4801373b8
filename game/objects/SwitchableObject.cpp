/*
 * Registers the SwitchableObject component with CacheComponent as its base.
 */
#include "game/objects/SwitchableObject.h"

RQ_COMPONENT(Game::SwitchableObject, PFramework::CacheComponent)
