# Thin wrapper: the README's commands.
JOBS ?= $(shell nproc)
WERROR ?= OFF

.PHONY: setup test play bench bench-smoke release clean

setup:
	@bash scripts/setup

test: setup
	@cmake --preset debug -DWERROR=$(WERROR) >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug -j $(JOBS)

release: setup
	@cmake --preset release -DWERROR=$(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: release
	@if [ -x build/release/bin/ruxgame ]; then cd build/release/bin && ./ruxgame; \
	else echo "play: the game app is not built yet" >&2; exit 1; fi

# Every benchmark once, briefly, so none rots; BENCH_SMOKE asks the long games for their first stretch.
bench-smoke: release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] || continue; \
	  echo "== $$b"; BENCH_SMOKE=1 "$$b" --benchmark_min_time=0.01 || exit 1; done

# Full benchmark runs for figures.
bench: release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done

clean:
	rm -rf build
