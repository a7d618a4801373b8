rq_module(DEPS rq_engine_core rq_engine_audio)
