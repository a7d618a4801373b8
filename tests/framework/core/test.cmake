# The scene fade's overlay is drawn by interface widgets; its tests draw and raycast it.
set(RQ_TEST_DEPS rq_engine_ui)
