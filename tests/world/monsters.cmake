# The test-only scene of monsters and pets for the end-to-end screenshot
# (tests/e2e/test_world_monsters_scene.py).
add_executable(world_monsters_scene "${CMAKE_CURRENT_LIST_DIR}/scene/world_monsters_scene.cc")
target_link_libraries(world_monsters_scene PRIVATE game::wired test_support)
if(TEST e2e_test_world_monsters_scene)
  set_property(TEST e2e_test_world_monsters_scene APPEND PROPERTY ENVIRONMENT
               "WORLD_MONSTERS_SCENE=$<TARGET_FILE:world_monsters_scene>")
endif()
