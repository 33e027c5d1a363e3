# One test source per line: these lists merge line by line.
game_tests(game_model)
target_sources(game_model_tests PRIVATE ResultEventTest.cpp)
target_sources(game_model_tests PRIVATE NumbersTest.cpp)
target_sources(game_model_tests PRIVATE RoutinesTest.cpp)
