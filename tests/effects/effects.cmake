# The test-only effects scene program for the end-to-end screenshot
# (tests/e2e/test_effects_scene.py). Its sources end in .cc so that the
# unit-test glob of this folder does not take them.
file(GLOB effects_scene_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/scene/*.cc")
add_executable(effects_scene ${effects_scene_sources})
target_link_libraries(effects_scene PRIVATE game::wired test_support)
if(TEST e2e_test_effects_scene)
  set_property(TEST e2e_test_effects_scene APPEND PROPERTY ENVIRONMENT "EFFECTS_SCENE=$<TARGET_FILE:effects_scene>")
endif()

# libFuzzer target: end effects of any type, sub-type, form and position run
# to their end and painted (see scripts/fuzz); needs clang.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_effects "${CMAKE_CURRENT_LIST_DIR}/EndEffectsFuzzer.cc")
  target_compile_options(fuzz_effects PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_effects PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_effects PRIVATE game::wired test_support)
endif()

# libFuzzer target: status visuals and buffs of any kind or type on an
# object, run to their end and painted in both passes.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_looks "${CMAKE_CURRENT_LIST_DIR}/LooksFuzzer.cc")
  target_compile_options(fuzz_looks PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_looks PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_looks PRIVATE game::wired test_support)
endif()
