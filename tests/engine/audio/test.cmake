set(RQ_TEST_DEPS rq_tools_gen_audio)
