# End-to-end runs of the game binary.
add_test(NAME app.headless_frames COMMAND rollquest --headless --frames 600 --data-dir ${CMAKE_BINARY_DIR}/test-data/app-headless)
find_program(RQ_XVFB Xvfb)
find_program(RQ_XDOTOOL xdotool)
if(RQ_XVFB AND RQ_XDOTOOL)
  add_test(NAME app.window_smoke COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/window_smoke.sh $<TARGET_FILE:rollquest>)
endif()
add_test(NAME app.dump_save COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/dump_save.sh $<TARGET_FILE:rollquest>)
add_test(NAME app.data_lock COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/data_lock.sh $<TARGET_FILE:rollquest>)
add_test(NAME app.broken_content COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/broken_content.sh $<TARGET_FILE:rollquest> ${RQ_GENERATED_DIR})
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/levels/levels.cmake)
  include(${CMAKE_CURRENT_SOURCE_DIR}/levels/levels.cmake)
endif()
add_test(NAME app.flags COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/flags.sh $<TARGET_FILE:rollquest>)
# Ten identical runs through menu -> level 0 -> menu -> level 1 -> menu give byte-identical reports and saves.
add_test(NAME app.determinism COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/determinism.sh $<TARGET_FILE:rollquest>
  ${CMAKE_BINARY_DIR}/test-data/app-determinism)
# Runs that go on past the menu: --until menu and end, several levels in one process.
add_test(NAME app.menu_runs COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/menu_runs.sh $<TARGET_FILE:rollquest>)
add_test(NAME app.three_levels COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/three_levels.sh $<TARGET_FILE:rollquest>)
# The install tree runs on its own: libraries, content and generated art and sound found inside it.
add_test(NAME app.install COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/install.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
