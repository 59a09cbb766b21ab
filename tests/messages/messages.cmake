# libFuzzer targets over the item, chest and character-sheet messages, over
# the server dialog, menu and notice messages, over the world messages on
# a ready map, over the social messages and over the event messages (see
# scripts/fuzz); need clang. Their sources end in .cc so that the unit-test
# glob of this folder does not take them.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_item_messages "${CMAKE_CURRENT_LIST_DIR}/ItemMessagesFuzzer.cc")
  target_compile_options(fuzz_item_messages PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_item_messages PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_item_messages PRIVATE game::wired)
  add_executable(fuzz_server_dialogs "${CMAKE_CURRENT_LIST_DIR}/ServerDialogsFuzzer.cc")
  target_compile_options(fuzz_server_dialogs PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_server_dialogs PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_server_dialogs PRIVATE game::wired)
  add_executable(fuzz_world_messages "${CMAKE_CURRENT_LIST_DIR}/WorldMessagesFuzzer.cc")
  target_compile_options(fuzz_world_messages PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_world_messages PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_world_messages PRIVATE game::wired)
  add_executable(fuzz_social_messages "${CMAKE_CURRENT_LIST_DIR}/SocialMessagesFuzzer.cc")
  target_compile_options(fuzz_social_messages PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_social_messages PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_social_messages PRIVATE game::wired)
  add_executable(fuzz_event_messages "${CMAKE_CURRENT_LIST_DIR}/EventMessagesFuzzer.cc")
  target_compile_options(fuzz_event_messages PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_event_messages PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_event_messages PRIVATE game::wired)
endif()
