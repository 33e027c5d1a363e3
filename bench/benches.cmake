# One benchmark per line: game_bench(<name> <library> <sources...>).
