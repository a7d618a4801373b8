# One library per module: engine/core -> rq_engine_core, game/player -> rq_game_player (shared,
# or static with RQ_STATIC_MODULES, as a phone build links).
# A module folder holds a module.cmake that calls rq_module() with its dependencies, so adding a
# module never means editing a shared build file. DEPS are also all a module may include from
# (cmake/Layering.cmake makes that a build error).

set(RQ_ALL_MODULES "" CACHE INTERNAL "")

include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Registration.cmake)

# The JSON library and the standard containers are in nearly every file; parsing them once per
# target instead of once per file roughly halves a clean build.
function(rq_precompile target)
  target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <vector> <string> <memory>
    <functional> <unordered_map> <algorithm>)
endfunction()

function(rq_module)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
  string(REPLACE "/" "_" name ${rel})
  set(target rq_${name})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.h)
  rq_layering_module(${target} ${rel} "${M_DEPS}" "${srcs};${hdrs}")
  if(NOT srcs)
    # A module being started has no sources yet: keep the build going.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
    rq_registration_module(${target} "" "${M_DEPS}")
    return()
  endif()
  if(RQ_STATIC_MODULES)
    add_library(${target} STATIC ${srcs})
  else()
    add_library(${target} SHARED ${srcs})
  endif()
  rq_precompile(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  target_compile_definitions(${target} PRIVATE
    RQ_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets" RQ_GENERATED_ASSETS="${RQ_GENERATED_DIR}"
    RQ_VERSION="${PROJECT_VERSION}")
  rq_registration_module(${target} "${srcs}" "${M_DEPS}")
  set(RQ_ALL_MODULES ${RQ_ALL_MODULES} ${target} CACHE INTERNAL "")
endfunction()

macro(rq_add_layer layer)
  file(GLOB mods LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${layer}/*)
  list(SORT mods)
  # core first: other modules of a layer depend on it
  list(FIND mods ${CMAKE_SOURCE_DIR}/${layer}/core core_index)
  if(core_index GREATER -1)
    list(REMOVE_AT mods ${core_index})
    list(PREPEND mods ${CMAKE_SOURCE_DIR}/${layer}/core)
  endif()
  foreach(dir ${mods})
    if(EXISTS ${dir}/module.cmake)
      set(CMAKE_CURRENT_LIST_DIR_SAVED ${CMAKE_CURRENT_LIST_DIR})
      include(${dir}/module.cmake)
    endif()
  endforeach()
endmacro()
