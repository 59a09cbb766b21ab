# libFuzzer target over the item, chest and character-sheet messages (see
# scripts/fuzz); needs clang. Its source ends in .cc so that the unit-test
# glob of this folder does not take it.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_item_messages "${CMAKE_CURRENT_LIST_DIR}/ItemMessagesFuzzer.cc")
  target_compile_options(fuzz_item_messages PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_item_messages PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_item_messages PRIVATE game::all)
endif()
