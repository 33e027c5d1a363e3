# One test source per line: these lists merge line by line.
game_tests(game_model)
target_sources(game_model_tests PRIVATE ResultEventTest.cpp)
target_sources(game_model_tests PRIVATE ingame/CityNamesGeneratorTest.cpp)
target_sources(game_model_tests PRIVATE ingame/CityNamesGeneratorSeedsTest.cpp)
