# The baked data folder: every name the game looks up, frame lists whole and of one size, fonts, sounds.
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ASSET_TEST_STB REQUIRED IMPORTED_TARGET stb)
add_executable(assets_tests)
target_sources(assets_tests PRIVATE assets/BakedAssetsTest.cpp)
target_sources(assets_tests PRIVATE assets/PreloaderArtTest.cpp)
target_sources(assets_tests PRIVATE assets/BakerInputsTest.cpp)
target_sources(assets_tests PRIVATE assets/BakedFolderLoadsTest.cpp)
target_sources(assets_tests PRIVATE platform/sdl/SdlEnvironment.cpp)
target_include_directories(assets_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(assets_tests PRIVATE preloader_art platform_sdl nlohmann_json::nlohmann_json PkgConfig::ASSET_TEST_STB
                      GTest::gtest GTest::gtest_main)
target_compile_definitions(assets_tests PRIVATE BAKED_DATA_DIR="${CMAKE_BINARY_DIR}/bin/data"
                           ASSETS_README="${PROJECT_SOURCE_DIR}/assets/README.md"
                           ASSET_BAKER="$<TARGET_FILE:asset_baker>")
add_dependencies(assets_tests bake_assets)
gtest_discover_tests(assets_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS assets)
