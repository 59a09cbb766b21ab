# libFuzzer target over the world frame's combat queue and moves (see
# scripts/fuzz); needs clang. Its source ends in .cc so that the unit-test
# glob of this folder does not take it.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_world_fire "${CMAKE_CURRENT_LIST_DIR}/FireQueueFuzzer.cc")
  target_compile_options(fuzz_world_fire PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_world_fire PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_world_fire PRIVATE game::wired)
endif()

# The test-only world scene program for the end-to-end screenshot
# (tests/e2e/test_world_scene.py).
add_executable(world_scene "${CMAKE_CURRENT_LIST_DIR}/scene/world_scene.cc")
target_link_libraries(world_scene PRIVATE game::wired test_support)
if(TEST e2e_test_world_scene)
  set_property(TEST e2e_test_world_scene APPEND PROPERTY ENVIRONMENT "WORLD_SCENE=$<TARGET_FILE:world_scene>")
endif()

# The test-only scene of NPCs, drops and the giant bosses' info boxes for
# the end-to-end screenshot (tests/e2e/test_world_others_scene.py).
add_executable(world_others_scene "${CMAKE_CURRENT_LIST_DIR}/scene/world_others_scene.cc")
target_link_libraries(world_others_scene PRIVATE game::wired test_support)
if(TEST e2e_test_world_others_scene)
  set_property(TEST e2e_test_world_others_scene APPEND PROPERTY ENVIRONMENT
               "WORLD_OTHERS_SCENE=$<TARGET_FILE:world_others_scene>")
endif()
