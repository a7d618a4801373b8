# The projectile tests boot the whole game on a fixture level, as the application does.
set(RQ_TEST_DEPS ${RQ_ALL_MODULES})
