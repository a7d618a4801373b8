# Replays of the shipped levels: one test per tests/levels/level_NNN.input (NNN is the 0-based
# level index), each with a fresh data folder, passing only when the script still wins with all
# three stars. Then the two death paths: with a life the ball comes back, without one a declined
# offer loses the run. Then one death by each new level's own hazard, the report naming the cause.
function(rq_level_run name level input)
  cmake_parse_arguments(R "" "" "ARGS;CHECKS" ${ARGN})
  add_test(NAME levels.${name}
    COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_level.sh $<TARGET_FILE:rollquest> ${level} ${input}
      ${CMAKE_BINARY_DIR}/test-data/levels/${name} ${R_ARGS} -- ${R_CHECKS})
endfunction()

file(GLOB RQ_LEVEL_INPUTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/level_*.input)
foreach(input ${RQ_LEVEL_INPUTS})
  get_filename_component(stem ${input} NAME_WE)
  string(REGEX REPLACE "^level_0*([0-9]+)$" "\\1" level ${stem})
  rq_level_run(${stem} ${level} ${input} CHECKS outcome=win stars=3)
endforeach()

rq_level_run(death_with_a_life 0 ${CMAKE_CURRENT_LIST_DIR}/death_lives.input
  ARGS --lives 1 --ads decline
  CHECKS outcome=lose event-count=Player_Die:2 revives=true,false order=Player_Revive,Game_End)
rq_level_run(death_without_lives 0 ${CMAKE_CURRENT_LIST_DIR}/death_no_lives.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 revives=false order=Player_Revive,Game_End)
rq_level_run(death_enemy 3 ${CMAKE_CURRENT_LIST_DIR}/death_enemy.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 event-count=Player_Health:3 event-count=Enemy_Die:0 death=hit)
rq_level_run(death_drop_block 6 ${CMAKE_CURRENT_LIST_DIR}/death_drop_block.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 death=killed)
rq_level_run(death_drown 7 ${CMAKE_CURRENT_LIST_DIR}/death_drown.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 death=drown)
rq_level_run(death_bridge_gap 8 ${CMAKE_CURRENT_LIST_DIR}/death_bridge_gap.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 death=fall)
rq_level_run(death_saw 10 ${CMAKE_CURRENT_LIST_DIR}/death_saw.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 event-count=Player_Health:3 death=hit)
rq_level_run(death_laser 10 ${CMAKE_CURRENT_LIST_DIR}/death_laser.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 event-count=Player_Health:1 death=killed)
rq_level_run(death_boss 11 ${CMAKE_CURRENT_LIST_DIR}/death_boss.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 event-count=Player_Health:3 event-count=Boss_Health:0 death=hit)
rq_level_run(death_boss_two 23 ${CMAKE_CURRENT_LIST_DIR}/death_boss_two.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 event-count=Player_Health:3 event-count=Boss_Health:0 death=hit)
rq_level_run(death_boss_three 35 ${CMAKE_CURRENT_LIST_DIR}/death_boss_three.input
  ARGS --lives 0 --ads decline
  CHECKS outcome=lose event-count=Player_Die:1 event-count=Player_Health:3 event-count=Boss_Health:0 death=hit)
