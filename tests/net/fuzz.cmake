# libFuzzer target over the receive path (framing, key, dispatch) and the
# reader. Needs clang; scripts/fuzz configures a separate build with it and
# runs the target briefly. The source ends in .cc so that the unit-test glob
# of this folder does not take it.
if(GAME_CLIENT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "GAME_CLIENT_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_executable(fuzz_net_receive "${CMAKE_CURRENT_LIST_DIR}/ReceiveFuzzer.cc")
  target_compile_options(fuzz_net_receive PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_net_receive PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_net_receive PRIVATE game::wired)
endif()
