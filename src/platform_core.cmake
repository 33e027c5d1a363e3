# Platform services without SDL: random source, debug log, events, clocks, timers, noise, store.
# One source per line: these lists merge line by line.
add_library(platform_core STATIC)
target_include_directories(platform_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_sources(platform_core PRIVATE platform/core/EventDispatcher.cpp)
target_sources(platform_core PRIVATE platform/core/Log.cpp)
target_sources(platform_core PRIVATE platform/core/Random.cpp)
target_sources(platform_core PRIVATE platform/core/Clock.cpp)
target_sources(platform_core PRIVATE platform/core/Timer.cpp)
target_sources(platform_core PRIVATE platform/core/Bitmap.cpp)
target_sources(platform_core PRIVATE platform/core/FractalNoise.cpp)
target_sources(platform_core PRIVATE platform/core/Utf8.cpp)
