/*
 * Registers the material as an asset record, so content can fill it.
 */
#include "engine/physics/PhysicsMaterial2D.h"

RQ_RECORD(rq::PhysicsMaterial2D, rq::Asset)
