# One static library per subsystem folder. Sources are picked up by glob so
# that a new class needs no build edit; CONFIGURE_DEPENDS re-globs on build.
#
# The base (platform, net) stands alone: the two link with each other and
# nothing else (scripts/check-layers keeps their includes so). The game
# folders call one another in both directions (the world holds items, the
# handlers fill every screen), so they and app on top are linked as one group
# through the interface target game::all rather than in a strict order.

set(GAME_BASE platform net)
set(GAME_SUBSYSTEMS ${GAME_BASE} ui account world maps messages automation
    hud items social events effects app)
set(GAME_LIBRARIES "")

function(game_subsystem name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
  list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/src/app/main.cpp")
  if(NOT sources)
    return()
  endif()
  add_library(game_${name} STATIC ${sources})
  target_include_directories(game_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  set(GAME_LIBRARIES ${GAME_LIBRARIES} game_${name} PARENT_SCOPE)
endfunction()
