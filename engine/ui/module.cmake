rq_module(DEPS rq_engine_core rq_engine_render rq_engine_tween PkgConfig::SDL2)
