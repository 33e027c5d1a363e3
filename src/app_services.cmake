# What outlives a run or reports on it: the local save, the play history, analytics and adverts.
# No SDL here, so headless tests and the fuzz target link it alone.
# One source per line: these lists merge line by line.
add_library(app_services STATIC)
target_include_directories(app_services PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(app_services PUBLIC game_model)
target_sources(app_services PRIVATE PlayersAccount.cpp)
target_sources(app_services PRIVATE PlayHstory.cpp)
target_sources(app_services PRIVATE StatsWrapper.cpp)
target_sources(app_services PRIVATE AdsWrapper.cpp)
