/*
 * Registers the loose-object marker as a component; its behaviour is inline.
 */
#include "game/player/ObjectScript.h"

RQ_COMPONENT(Game::ObjectScript, PFramework::CacheComponent)
