# One benchmark per line: game_bench(<name> <library> <sources...>).
game_bench(renderer platform_sdl RendererBench.cpp)
