rq_module(DEPS rq_framework_core rq_engine_ui)
