# The whole app on the real main loop, with the baked data folder, labelled "app".
add_executable(app_tests)
target_link_libraries(app_tests PRIVATE game_view GTest::gtest GTest::gtest_main GTest::gmock)
target_include_directories(app_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(app_tests PRIVATE RUX_DATA_DIR="${CMAKE_BINARY_DIR}/bin/data")
add_dependencies(app_tests bake_assets)
gtest_discover_tests(app_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS app)
# One test source per line: these lists merge line by line.
target_sources(app_tests PRIVATE platform/sdl/SdlEnvironment.cpp)

# Screenshots of every page: app_review <folder>, under Xvfb.
add_executable(app_review app/AppReview.cpp)
target_link_libraries(app_review PRIVATE game_view)
target_include_directories(app_review PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(app_review PRIVATE RUX_DATA_DIR="${CMAKE_BINARY_DIR}/bin/data")
add_dependencies(app_review bake_assets)
target_sources(app_tests PRIVATE app/StartUpTest.cpp)
target_sources(app_tests PRIVATE app/RouterTest.cpp)
target_sources(app_tests PRIVATE app/SessionTest.cpp)
target_sources(app_tests PRIVATE app/MonkeyTest.cpp)
