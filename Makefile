# Thin wrapper: the README's commands.
JOBS ?= $(shell nproc)
WERROR ?= OFF

.PHONY: setup test play bench bench-smoke release fuzz clean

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

# Every libFuzzer target for FUZZ_SECONDS each, from its committed corpus (clang build of its own).
# What a run finds goes to build/fuzz/corpus/, never into the committed corpus.
FUZZ_SECONDS ?= 30
fuzz: setup
	@cmake --preset fuzz -DWERROR=$(WERROR) >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@for c in tests/fuzz/corpus/*/; do t=$$(basename $$c); mkdir -p build/fuzz/corpus/$$t; \
	  echo "== $${t}_fuzz"; \
	  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  build/fuzz/tests/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	    build/fuzz/corpus/$$t $$c >build/fuzz/$$t.log 2>&1; rc=$$?; \
	  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|Done)' build/fuzz/$$t.log; \
	  if [ $$rc -ne 0 ]; then tail -n 60 build/fuzz/$$t.log; exit 1; fi; done

clean:
	rm -rf build
