# The platform tests boot the whole game on a fixture level, as the application does.
list(APPEND RQ_TEST_DEPS ${RQ_ALL_MODULES})
