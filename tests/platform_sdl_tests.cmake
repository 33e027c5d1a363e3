# One test source per line: these lists merge line by line.
game_tests(platform_sdl)
target_sources(platform_sdl_tests PRIVATE platform/sdl/DisplayTreeTest.cpp)
target_sources(platform_sdl_tests PRIVATE platform/sdl/RendererTest.cpp)
target_sources(platform_sdl_tests PRIVATE platform/sdl/SdlEnvironment.cpp)
target_sources(platform_sdl_tests PRIVATE platform/sdl/TouchInputTest.cpp)
target_sources(platform_sdl_tests PRIVATE platform/sdl/AssetManagerTest.cpp)
target_sources(platform_sdl_tests PRIVATE platform/sdl/TextFieldTest.cpp)
target_sources(platform_sdl_tests PRIVATE platform/sdl/ApplicationTest.cpp)
