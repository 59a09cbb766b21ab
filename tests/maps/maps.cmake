# libFuzzer target over the map data: tile and item blocks, the map-change
# messages and the path search (see scripts/fuzz); needs clang. Its source
# ends in .cc so that the unit-test glob of this folder does not take it.
if(GAME_CLIENT_FUZZ)
  add_executable(fuzz_map_data "${CMAKE_CURRENT_LIST_DIR}/MapDataFuzzer.cc")
  target_compile_options(fuzz_map_data PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_map_data PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_map_data PRIVATE game::wired)
endif()
