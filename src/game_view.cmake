# The view side of the shared foundation, the map view, the in-game interface and the pages.
# One source per line: these lists merge line by line.
add_library(game_view STATIC)
target_include_directories(game_view PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(game_view PUBLIC game_model platform_sdl)
target_sources(game_view PRIVATE Assets.cpp)
target_sources(game_view PRIVATE MultilangTextField.cpp)
target_sources(game_view PRIVATE UltimateTweener.cpp)
target_sources(game_view PRIVATE ViewRoutines.cpp)
target_sources(game_view PRIVATE screens/GeneralScreen.cpp)
