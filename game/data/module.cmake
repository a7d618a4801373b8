rq_module(DEPS rq_framework_core)
