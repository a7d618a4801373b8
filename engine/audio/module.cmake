rq_module(DEPS rq_engine_core PkgConfig::SDL2 PkgConfig::VORBIS)
