/*
 * Registers the fixture types so that content can name them, as in "Fx.Linker".
 */
#include "TestComponents.h"

RQ_COMPONENT(Fx::Recorder, rq::Component)
RQ_COMPONENT(Fx::Linker, rq::Component)
RQ_COMPONENT(Fx::Numbers, rq::Component)
RQ_RECORD(Fx::Settings, rq::Asset)
