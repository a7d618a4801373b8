# The enemy and boss tests boot the whole game on a fixture level, as the application does.
set(RQ_TEST_DEPS rq_engine_physics rq_framework_core rq_game_data rq_game_player)
list(APPEND RQ_TEST_DEPS ${RQ_ALL_MODULES})
