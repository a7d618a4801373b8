rq_module(DEPS rq_engine_core rq_engine_tween box2d::box2d)
