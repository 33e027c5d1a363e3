# The rules, the world generator and the game model; no SDL here.
# One source per line: these lists merge line by line.
add_library(game_model STATIC)
target_include_directories(game_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(game_model PUBLIC platform_core)
target_sources(game_model PRIVATE ResultEvent.cpp)
target_sources(game_model PRIVATE Numbers.cpp)
target_sources(game_model PRIVATE Routines.cpp)
target_sources(game_model PRIVATE ingame/Rux3Consts.cpp)
target_sources(game_model PRIVATE ingame/GeneratedCellProperties.cpp)
target_sources(game_model PRIVATE ingame/core/GeneratedHexMap.cpp)
target_sources(game_model PRIVATE TextCase.cpp)
target_sources(game_model PRIVATE ConstLibrary.cpp)
