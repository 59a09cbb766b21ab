# The scripted game server's own tests (Python standard library only).
add_test(NAME server_game_server
  COMMAND python3 -B -m unittest -v test_game_server
  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(server_game_server PROPERTIES TIMEOUT 60)
add_test(NAME server_world_messages
  COMMAND python3 -B -m unittest -v test_world_messages
  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(server_world_messages PROPERTIES TIMEOUT 60)
add_test(NAME server_hunt_world
  COMMAND python3 -B -m unittest -v test_hunt_world
  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(server_hunt_world PROPERTIES TIMEOUT 60)
add_test(NAME server_event_messages
  COMMAND python3 -B -m unittest -v test_event_messages
  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(server_event_messages PROPERTIES TIMEOUT 60)
