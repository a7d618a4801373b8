rq_module(DEPS rq_engine_core)
