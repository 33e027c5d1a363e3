# One benchmark per line: game_bench(<name> <library> <sources...>).
game_bench(renderer platform_sdl RendererBench.cpp)
game_bench(worldgen game_model WorldGenBench.cpp)
game_bench(names game_model NamesBench.cpp)
game_bench(classic_move game_model ClassicMoveBench.cpp)
game_bench(experimental_move game_model ExperimentalMoveBench.cpp)
game_bench(game_soak game_model GameSoakBench.cpp)
game_bench(politics_soak game_model PoliticsSoakBench.cpp)
game_bench(plan_scout_select game_view PlanScoutSelectBench.cpp)
