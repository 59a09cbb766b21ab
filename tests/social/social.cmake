# The list replacement cases again, built with the fuzz targets (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/) and run by
# scripts/fuzz: a list freed while something still refers to it ends the
# run there. The glob of this folder puts the same cases in test_social.
if(GAME_CLIENT_FUZZ)
  add_executable(sanitized_social_lists "${CMAKE_CURRENT_LIST_DIR}/ListReplacementTest.cpp")
  target_link_libraries(sanitized_social_lists PRIVATE game::wired test_support test_reset_game GTest::gtest GTest::gmock
                        GTest::gtest_main)
  target_compile_definitions(sanitized_social_lists PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
endif()
