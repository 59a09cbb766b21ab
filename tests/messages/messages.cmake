# libFuzzer target over the server dialog, menu and notice messages (see
# scripts/fuzz); needs clang. Its source ends in .cc so that the unit-test
# glob of this folder does not take it.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_server_dialogs "${CMAKE_CURRENT_LIST_DIR}/ServerDialogsFuzzer.cc")
  target_compile_options(fuzz_server_dialogs PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_server_dialogs PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_server_dialogs PRIVATE game::all)
endif()
