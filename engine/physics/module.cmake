rq_module(DEPS rq_engine_core box2d::box2d)
