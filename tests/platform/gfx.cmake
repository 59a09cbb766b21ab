# A small window that paints a fixed scene through the game's drawing API,
# for the end-to-end drawing test (tests/e2e/test_drawing.py). Its source is
# a .cc file so that the unit-test glob of this folder does not take it.
add_executable(gfx_scene "${CMAKE_CURRENT_LIST_DIR}/scene/scene_main.cc")
target_link_libraries(gfx_scene PRIVATE game::wired test_support)
if(TEST e2e_test_drawing)
  set_property(TEST e2e_test_drawing APPEND PROPERTY ENVIRONMENT "GFX_SCENE=$<TARGET_FILE:gfx_scene>")
endif()

# libFuzzer target over picture decoding (see scripts/fuzz); needs clang.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_image_decode "${CMAKE_CURRENT_LIST_DIR}/ImageDecodeFuzzer.cc")
  target_compile_options(fuzz_image_decode PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_image_decode PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_image_decode PRIVATE game::wired)
endif()
