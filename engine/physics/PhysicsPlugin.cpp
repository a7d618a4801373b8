// Every run of the game gets the physics world; stepped at the engine's fixed step.
#include "engine/core/Plugins.h"
#include "engine/physics/Physics2D.h"

RQ_PLUGIN(physics, 100, [](rq::Engine& e, const rq::AppOptions&) { rq::Physics2D::Install(e); },
          [] { rq::Physics2D::Uninstall(); });
