/*
 * Registers the DecorScript component with rq::Component as its base.
 */
#include "game/objects/decor/DecorScript.h"

RQ_COMPONENT(Game::DecorScript, rq::Component)
