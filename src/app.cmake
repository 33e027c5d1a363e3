# The game itself: build/<preset>/bin/ruxgame, next to the baked data folder it loads.
add_executable(ruxgame main.cpp)
target_link_libraries(ruxgame PRIVATE game_view)
set_target_properties(ruxgame PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_dependencies(ruxgame bake_assets)
