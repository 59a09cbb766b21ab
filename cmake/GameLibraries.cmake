# One static library per subsystem folder. Sources are picked up by glob so
# that a new class needs no build edit; CONFIGURE_DEPENDS re-globs on build.
#
# The subsystems call one another in both directions (the world holds items,
# the handlers fill every screen), so the libraries are linked as one group
# through the interface target game::all rather than in a strict order.

set(GAME_SUBSYSTEMS platform net ui account world maps messages automation
    hud items social events effects)
set(GAME_LIBRARIES "")

function(game_subsystem name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_library(game_${name} STATIC ${sources})
  target_include_directories(game_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  set(GAME_LIBRARIES ${GAME_LIBRARIES} game_${name} PARENT_SCOPE)
endfunction()
