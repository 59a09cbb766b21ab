# Tests of the project's scripts (Python standard library only).
add_test(NAME scripts_fuzz_target
  COMMAND python3 -B -m unittest -v test_fuzz_target
  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(scripts_fuzz_target PROPERTIES TIMEOUT 60)

add_test(NAME scripts_check_layers
  COMMAND python3 -B -m unittest -v test_check_layers
  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(scripts_check_layers PROPERTIES TIMEOUT 60)
