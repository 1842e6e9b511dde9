# The two commands of the README: `make run` and `make test`.
BUILD    ?= build
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test deps build sanitize soak bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/qz

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of its own.
sanitize: deps
	rm -rf build-sanitize
	cmake -S . -B build-sanitize -DQZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -E '^e2e'

# The seeded random player for a long run: QZ_SOAK_EVENTS events (100000
# unless given), with QZ_SOAK_SEED or else a new seed each time, printed first.
soak: build
	@seed=$${QZ_SOAK_SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}; \
	  QZ_SOAK_SEED=$$seed QZ_SOAK_EVENTS=$${QZ_SOAK_EVENTS:-100000} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ./$(BUILD)/tests/soak_tests --gtest_filter='Soak.*'

# Every benchmark of bench/ and the running game's idle CPU and memory, under
# a private Xvfb, then a table of the budgets; fails when one is missed.
bench: build
	@bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-sanitize
