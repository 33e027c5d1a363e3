# One test source per line: these lists merge line by line.
game_tests(game_model)
target_sources(game_model_tests PRIVATE ResultEventTest.cpp)
target_sources(game_model_tests PRIVATE NumbersTest.cpp)
target_sources(game_model_tests PRIVATE RoutinesTest.cpp)
target_sources(game_model_tests PRIVATE ingame/Rux3ConstsTest.cpp)
target_sources(game_model_tests PRIVATE ingame/GeneratedCellPropertiesTest.cpp)
target_sources(game_model_tests PRIVATE ingame/core/GeneratedHexMapGridTest.cpp)
target_sources(game_model_tests PRIVATE ingame/CellBuildingTest.cpp)
