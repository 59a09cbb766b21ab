# The test-only effects scene program for the end-to-end screenshot
# (tests/e2e/test_effects_scene.py). Its sources end in .cc so that the
# unit-test glob of this folder does not take them.
file(GLOB effects_scene_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/scene/*.cc")
add_executable(effects_scene ${effects_scene_sources})
target_link_libraries(effects_scene PRIVATE game::wired test_support)
# The generic scene stands its objects up with the world fixtures.
target_compile_definitions(effects_scene PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
foreach(scene_test IN ITEMS e2e_test_effects_scene e2e_test_effects_looks_scene e2e_test_effects_bursts_scene
                           e2e_test_statuses_scene)
  if(TEST ${scene_test})
    set_property(TEST ${scene_test} APPEND PROPERTY ENVIRONMENT "EFFECTS_SCENE=$<TARGET_FILE:effects_scene>")
  endif()
endforeach()

# libFuzzer targets (see scripts/fuzz); need clang. fuzz_effects: end
# effects of any type, sub-type, form and position run to their end and
# painted. fuzz_effect_looks: server-sent looks (animation and decoration
# messages) parsed, played and painted. fuzz_status_looks: status visuals
# and buffs of any kind or type on an object, run to their end and painted
# in both passes. fuzz_skill_effects: skill effects of any type run to
# their end with arbitrary fire results, then a splash of that type.
if(GAME_CLIENT_FUZZ)
  foreach(target_and_source IN ITEMS "fuzz_effects:EndEffectsFuzzer.cc" "fuzz_effect_looks:LooksFuzzer.cc"
                                     "fuzz_status_looks:StatusLooksFuzzer.cc"
                                     "fuzz_skill_effects:SkillEffectsFuzzer.cc")
    string(REPLACE ":" ";" parts "${target_and_source}")
    list(GET parts 0 fuzz_target)
    list(GET parts 1 fuzz_source)
    add_executable(${fuzz_target} "${CMAKE_CURRENT_LIST_DIR}/${fuzz_source}")
    target_compile_options(${fuzz_target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${fuzz_target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${fuzz_target} PRIVATE game::wired test_support)
    # The world fixtures read their pictures from the tests folder.
    target_compile_definitions(${fuzz_target} PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  endforeach()
endif()
