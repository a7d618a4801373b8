# The level module waits for game data before it builds; until then the music code is compiled
# here on its own so its tests run.
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/game/level/module.cmake)
  add_library(rq_test_game_level_bgm STATIC ${CMAKE_SOURCE_DIR}/game/level/BGMManager.cpp)
  target_include_directories(rq_test_game_level_bgm PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(rq_test_game_level_bgm PUBLIC rq_game_data)
  set(RQ_TEST_DEPS rq_test_game_level_bgm)
endif()

# The level-run tests boot the whole game, as the application does.
list(APPEND RQ_TEST_DEPS ${RQ_ALL_MODULES})
