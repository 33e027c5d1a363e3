# One benchmark per line: game_bench(<name> <library> <sources...>).
game_bench(worldgen game_model WorldGenBench.cpp)
game_bench(names game_model NamesBench.cpp)
