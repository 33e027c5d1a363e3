# One test source per line: these lists merge line by line.
game_tests(game_view)
target_sources(game_view_tests PRIVATE platform/sdl/SdlEnvironment.cpp)
target_sources(game_view_tests PRIVATE AssetsTest.cpp)
target_sources(game_view_tests PRIVATE MultilangTextFieldTest.cpp)
target_sources(game_view_tests PRIVATE UltimateTweenerTest.cpp)
target_sources(game_view_tests PRIVATE gui/SpeedControlButtonTest.cpp)
target_sources(game_view_tests PRIVATE gui/RuxInterfaceTest.cpp)
target_sources(game_view_tests PRIVATE gui/CityDialogueTest.cpp)
