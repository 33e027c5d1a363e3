# One test source per line: these lists merge line by line.
game_tests(platform_core)
target_sources(platform_core_tests PRIVATE platform/core/EventDispatcherTest.cpp)
target_sources(platform_core_tests PRIVATE platform/core/RandomTest.cpp)
target_sources(platform_core_tests PRIVATE platform/core/TimerTest.cpp)
target_sources(platform_core_tests PRIVATE platform/core/FractalNoiseTest.cpp)
target_sources(platform_core_tests PRIVATE platform/core/Utf8Test.cpp)
target_sources(platform_core_tests PRIVATE platform/core/LocalStoreTest.cpp)
target_sources(platform_core_tests PRIVATE platform/core/AnalyticsClientTest.cpp)
