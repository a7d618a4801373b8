# cmake -DRQ_CHECK_CONFIG=<target>.cmake -DRQ_CHECK_STAMP=<stamp> -P CheckIncludes.cmake
# Fails on every #include "<layer>/<module>/..." whose module is not among RQ_CHECK_ROOTS, one
# "<file>:<line>: includes <header>, but <name> does not depend on <module>" line each; touches the
# stamp when there is none. Written by cmake/Layering.cmake.

cmake_minimum_required(VERSION 3.25)
include(${RQ_CHECK_CONFIG})
list(FIND RQ_LAYERS "${RQ_CHECK_LAYER}" own_rank)

set(project_include "^[ \t]*#[ \t]*include[ \t]*[\"<](engine|framework|game|app)/[A-Za-z0-9_]+/")
set(errors "")
foreach(src IN LISTS RQ_CHECK_FILES)
  # Only the include lines are read for the common case: the whole file only to name a line.
  file(STRINGS ${src} includes REGEX "${project_include}")
  set(content "")
  foreach(inc IN LISTS includes)
    string(REGEX MATCH "[\"<](([a-z]+)/([A-Za-z0-9_]+)/[^\">]*)" _ "${inc}")
    set(header ${CMAKE_MATCH_1})
    set(layer ${CMAKE_MATCH_2})
    set(module ${CMAKE_MATCH_2}/${CMAKE_MATCH_3})
    if(module IN_LIST RQ_CHECK_ROOTS)
      continue()
    endif()
    if(NOT content)
      file(READ ${src} content)
    endif()
    string(FIND "${content}" "${inc}" at)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines line)
    math(EXPR line "${line} + 1")
    list(FIND RQ_LAYERS ${layer} rank)
    set(why "")
    if(own_rank GREATER -1 AND rank GREATER own_rank)
      set(why " (${RQ_CHECK_LAYER} may never include ${layer})")
    endif()
    file(RELATIVE_PATH shown ${RQ_CHECK_SOURCE_DIR} ${src})
    list(APPEND errors "${shown}:${line}: includes ${header}, but ${RQ_CHECK_NAME} does not depend on ${module}${why}")
  endforeach()
endforeach()

if(errors)
  list(LENGTH errors count)
  list(JOIN errors "\n" text)
  # Plain lines first, so that editors and CI logs can jump to them.
  message(NOTICE "${text}")
  message(FATAL_ERROR "${RQ_CHECK_NAME}: ${count} include(s) against the layering; add the module to "
    "its DEPS in module.cmake (never one of a higher layer) or move the code")
endif()
file(TOUCH ${RQ_CHECK_STAMP})
