# The test-only effects scene program for the end-to-end screenshot
# (tests/e2e/test_effects_scene.py). Its sources end in .cc so that the
# unit-test glob of this folder does not take them.
file(GLOB effects_scene_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/scene/*.cc")
add_executable(effects_scene ${effects_scene_sources})
target_link_libraries(effects_scene PRIVATE game::wired test_support)
foreach(scene_test IN ITEMS e2e_test_effects_scene e2e_test_effects_looks_scene e2e_test_effects_bursts_scene)
  if(TEST ${scene_test})
    set_property(TEST ${scene_test} APPEND PROPERTY ENVIRONMENT "EFFECTS_SCENE=$<TARGET_FILE:effects_scene>")
  endif()
endforeach()

# libFuzzer target: end effects of any type, sub-type, form and position run
# to their end and painted (see scripts/fuzz); needs clang.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_effects "${CMAKE_CURRENT_LIST_DIR}/EndEffectsFuzzer.cc")
  target_compile_options(fuzz_effects PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_effects PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_effects PRIVATE game::wired test_support)

  # Server-sent looks: animation and decoration messages parsed, played and
  # painted.
  add_executable(fuzz_effect_looks "${CMAKE_CURRENT_LIST_DIR}/LooksFuzzer.cc")
  target_compile_options(fuzz_effect_looks PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_effect_looks PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_effect_looks PRIVATE game::wired test_support)

  # Skill effects of any type run to their end with arbitrary fire results,
  # then a splash of that type.
  add_executable(fuzz_skill_effects "${CMAKE_CURRENT_LIST_DIR}/SkillEffectsFuzzer.cc")
  target_compile_options(fuzz_skill_effects PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_skill_effects PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_skill_effects PRIVATE game::wired test_support)
endif()
