# cmake -DRQ_SOURCE_DIR=<repo> -DRQ_WORK_DIR=<scratch> -P layering_test.cmake
# Runs the include check on a small tree: each bad include is named with its file and line, a
# higher layer says so, includes the module may make pass, and the stamp is written only then.
cmake_minimum_required(VERSION 3.25)

set(root ${RQ_WORK_DIR}/tree)
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/engine/core/Good.h "#pragma once\n#include \"engine/core/Other.h\"\n#include <vector>\n")
file(WRITE ${root}/engine/core/Bad.cpp
  "#include \"engine/core/Good.h\"\n// #include \"game/player/Commented.h\"\n\n  #  include \"game/player/Ball.h\"\n"
  "#include \"engine/physics/Body.h\"\n#include \"engine/Loose.h\"\n")
set(stamp ${RQ_WORK_DIR}/check.stamp)
set(failed FALSE)

function(run_check roots files out_rc out_err)
  file(REMOVE ${stamp})
  file(WRITE ${RQ_WORK_DIR}/check.cmake "set(RQ_CHECK_NAME \"engine/core\")\nset(RQ_CHECK_LAYER \"engine\")\n"
    "set(RQ_CHECK_ROOTS \"${roots}\")\nset(RQ_CHECK_FILES \"${files}\")\n"
    "set(RQ_CHECK_SOURCE_DIR \"${root}\")\nset(RQ_LAYERS \"engine;framework;game;app\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DRQ_CHECK_CONFIG=${RQ_WORK_DIR}/check.cmake -DRQ_CHECK_STAMP=${stamp}
    -P ${RQ_SOURCE_DIR}/cmake/CheckIncludes.cmake RESULT_VARIABLE rc ERROR_VARIABLE err)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_err} "${err}" PARENT_SCOPE)
endfunction()

# expect(<what> <condition>...): the condition as if() takes it.
function(expect what)
  if(NOT (${ARGN}))
    message(SEND_ERROR "expected ${what}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# Two bad includes in one file: both reported, with their lines.
run_check("engine/core" "${root}/engine/core/Good.h;${root}/engine/core/Bad.cpp" rc err)
expect("the check to fail" NOT rc EQUAL 0)
expect("no stamp after a failed check" NOT EXISTS ${stamp})
foreach(line
    "engine/core/Bad.cpp:4: includes game/player/Ball.h, but engine/core does not depend on game/player (engine may never include game)"
    "engine/core/Bad.cpp:5: includes engine/physics/Body.h, but engine/core does not depend on engine/physics\n"
    "engine/core: 2 include(s) against the layering")
  string(FIND "${err}" "${line}" at)
  expect("the line '${line}' in:\n${err}" at GREATER -1)
endforeach()
foreach(quiet "Commented.h" "Good.h:" "Loose.h")
  string(FIND "${err}" "${quiet}" at)
  expect("no mention of '${quiet}' in:\n${err}" at EQUAL -1)
endforeach()

# The same file passes once both modules are among the roots.
run_check("engine/core;engine/physics;game/player" "${root}/engine/core/Bad.cpp" rc err)
expect("the check to pass:\n${err}" rc EQUAL 0)
expect("the stamp after a passing check" EXISTS ${stamp})

if(failed)
  message(FATAL_ERROR "layering check test failed")
endif()
