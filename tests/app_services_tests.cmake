# One test source per line: these lists merge line by line.
game_tests(app_services)
target_sources(app_services_tests PRIVATE PlayersAccountTest.cpp)
target_sources(app_services_tests PRIVATE PlayHstoryTest.cpp)
target_sources(app_services_tests PRIVATE StatsWrapperTest.cpp)
target_sources(app_services_tests PRIVATE AdsWrapperTest.cpp)
target_sources(app_services_tests PRIVATE SaveRoundTripTest.cpp)
target_sources(app_services_tests PRIVATE fuzz/SaveRoundTrip.cpp)
target_compile_definitions(app_services_tests PRIVATE SAVE_CORPUS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/save")
