#include "game/objects/decor/SpikeRenderer.h"

RQ_COMPONENT(Game::SpikeRenderer, rq::Component)
