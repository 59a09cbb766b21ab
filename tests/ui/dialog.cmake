# The test-only scene program of the interface (tests/ui/scene): a window in
# which the canvas runs one named scene, for the end-to-end screenshots.
# Scene sources are .cc files so that the unit-test glob of this folder does
# not take them; a new scene is a new file there.
file(GLOB ui_scene_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/scene/*.cc")
add_executable(ui_scene ${ui_scene_sources})
target_include_directories(ui_scene PRIVATE "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(ui_scene PRIVATE game::wired test_support)
foreach(scene_test IN ITEMS e2e_test_dialog_scene e2e_test_menu_scene e2e_test_hud_scene
                            e2e_test_background_scenes)
  if(TEST ${scene_test})
    set_property(TEST ${scene_test} APPEND PROPERTY ENVIRONMENT "UI_SCENE=$<TARGET_FILE:ui_scene>")
  endif()
endforeach()
