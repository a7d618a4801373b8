# Explicit registration (engine/core/Registration.h): each module with sources gets a generated
# rq_register_<layer>_<module>() that calls its dependencies' first, then registers what its own
# .cpp files declare with RQ_COMPONENT / RQ_RECORD / RQ_REGISTER_TYPE / RQ_PLUGIN / RQ_STARTUP;
# each executable gets a generated rq::RegisterModules() over the modules it links (and the lines
# of its own sources, for test fixtures). The scan is cmake/GenerateRegistration.cmake, run at
# build time whenever one of the scanned files changes.

set(RQ_REG_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GenerateRegistration.cmake)
set(RQ_REG_DIR ${CMAKE_BINARY_DIR}/registration)
file(MAKE_DIRECTORY ${RQ_REG_DIR})

function(rq_registration_command out config files)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DRQ_REG_CONFIG=${config} -P ${RQ_REG_SCRIPT}
    DEPENDS ${files} ${config} ${RQ_REG_SCRIPT}
    COMMENT "Generating the registration list ${out}" VERBATIM)
  set_source_files_properties(${out} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(rq_registration_write_config config out function calls files main)
  file(CONFIGURE OUTPUT ${config} CONTENT
"set(RQ_REG_OUT \"@out@\")
set(RQ_REG_FUNCTION \"@function@\")
set(RQ_REG_CALLS \"@calls@\")
set(RQ_REG_FILES \"@files@\")
set(RQ_REG_MAIN @main@)
" @ONLY)
endfunction()

# Called by rq_module once its target exists. The list of dependencies is written when the whole
# tree is configured, since a module may depend on one declared after it.
function(rq_registration_module target srcs deps)
  set_property(GLOBAL APPEND PROPERTY RQ_REG_MODULES ${target})
  set_property(GLOBAL PROPERTY RQ_REG_DEPS_${target} ${deps})
  if(NOT srcs)
    return()
  endif()
  set_property(GLOBAL PROPERTY RQ_REG_SOURCES_${target} ${srcs})
  string(REGEX REPLACE "^rq_" "rq_register_" fn ${target})
  set_property(GLOBAL PROPERTY RQ_REG_FUNCTION_${target} ${fn})
  set(out ${RQ_REG_DIR}/${target}.cpp)
  set(config ${RQ_REG_DIR}/${target}.cmake)
  rq_registration_command(${out} ${config} "${srcs}")
  target_sources(${target} PRIVATE ${out})
endfunction()

# The registration functions behind a list of link targets: a module without sources stands for
# its own dependencies; anything that is not a module registers nothing.
function(rq_registration_calls out)
  get_property(modules GLOBAL PROPERTY RQ_REG_MODULES)
  set(calls "")
  set(seen "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT t IN_LIST modules)
      continue()
    endif()
    list(APPEND seen ${t})
    get_property(fn GLOBAL PROPERTY RQ_REG_FUNCTION_${t})
    if(fn)
      list(APPEND calls ${fn})
    else()
      get_property(deps GLOBAL PROPERTY RQ_REG_DEPS_${t})
      list(PREPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${calls} PARENT_SCOPE)
endfunction()

function(rq_registration_finish)
  get_property(modules GLOBAL PROPERTY RQ_REG_MODULES)
  foreach(m IN LISTS modules)
    get_property(fn GLOBAL PROPERTY RQ_REG_FUNCTION_${m})
    if(NOT fn)
      continue()
    endif()
    get_property(deps GLOBAL PROPERTY RQ_REG_DEPS_${m})
    get_property(srcs GLOBAL PROPERTY RQ_REG_SOURCES_${m})
    rq_registration_calls(calls ${deps})
    rq_registration_write_config(${RQ_REG_DIR}/${m}.cmake ${RQ_REG_DIR}/${m}.cpp ${fn} "${calls}" "${srcs}" OFF)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL rq_registration_finish)

# For an executable, after its target_link_libraries: registers the modules it links and the
# registration lines of its own sources. GTEST_MAIN also gives it the tests' main().
function(rq_registration_executable exe)
  cmake_parse_arguments(R "GTEST_MAIN" "" "" ${ARGN})
  get_target_property(libs ${exe} LINK_LIBRARIES)
  if(NOT libs)
    set(libs "")
  endif()
  rq_registration_calls(calls ${libs})
  get_target_property(srcs ${exe} SOURCES)
  get_target_property(src_dir ${exe} SOURCE_DIR)
  set(files "")
  foreach(s IN LISTS srcs)
    get_filename_component(s ${s} ABSOLUTE BASE_DIR ${src_dir})
    if(s MATCHES "\\.cpp$" AND EXISTS ${s})
      list(APPEND files ${s})
    endif()
  endforeach()
  set(out ${RQ_REG_DIR}/exe_${exe}.cpp)
  set(config ${RQ_REG_DIR}/exe_${exe}.cmake)
  set(main OFF)
  if(R_GTEST_MAIN)
    set(main ON)
  endif()
  rq_registration_write_config(${config} ${out} "rq::RegisterModules" "${calls}" "${files}" ${main})
  rq_registration_command(${out} ${config} "${files}")
  target_sources(${exe} PRIVATE ${out})
endfunction()
