# `cmake --install <build> --prefix <dir> [--strip]` gives a tree the game runs from:
#   bin/rollquest                  the game, finding its libraries through a relative RPATH
#   lib/rollquest/librq_*.so       our own modules, when the build makes shared ones
#   share/rollquest/assets         shipped content (what assets/ holds, less the notes)
#   share/rollquest/generated      the generators' art atlases and sounds
# The binary finds share/rollquest from its own location (app/rollquest/AssetRoots.cpp), so the
# tree can be moved or packaged anywhere. Only the system's libraries (SDL2, Box2D, ...) are outside.
include(GNUInstallDirs)

set(RQ_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/rollquest)
set(RQ_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/rollquest)
file(RELATIVE_PATH RQ_LIB_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${RQ_INSTALL_LIBDIR})
file(RELATIVE_PATH RQ_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${RQ_INSTALL_DATADIR})

target_compile_definitions(rollquest PRIVATE RQ_INSTALL_DATA_FROM_BIN="${RQ_DATA_FROM_BIN}")
set_target_properties(rollquest PROPERTIES INSTALL_RPATH "$ORIGIN/${RQ_LIB_FROM_BIN}")
install(TARGETS rollquest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# A module linked statically into the binary installs nothing of its own.
foreach(module ${RQ_ALL_MODULES})
  get_target_property(kind ${module} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY")
    set_target_properties(${module} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${module} LIBRARY DESTINATION ${RQ_INSTALL_LIBDIR})
  endif()
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${RQ_INSTALL_DATADIR}/assets
  PATTERN "*.md" EXCLUDE REGEX "/Art/art\\.json$" EXCLUDE)  # the art generator's input
foreach(kind Art Audio)
  install(DIRECTORY ${RQ_GENERATED_DIR}/${kind} DESTINATION ${RQ_INSTALL_DATADIR}/generated
    PATTERN ".*" EXCLUDE)
endforeach()
