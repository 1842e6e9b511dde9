# `make` builds; the README's two commands, `make run` and `make test`, also
# install what they need first. Warnings are errors in every build made here.
BUILD    ?= build
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=
OWN_FLAGS := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: all build run test lint format sanitize release clang soak bench clean
.DEFAULT_GOAL := all

# configure FOLDER FLAGS...
define configure
	@cmake -S . -B $(1) $(OWN_FLAGS) $(2) >/dev/null
endef

# configure_and_build FOLDER FLAGS [TARGET]: every target unless one is named.
define configure_and_build
	$(call configure,$(1),$(2))
	@cmake --build $(1) -j $(JOBS) $(if $(3),--target $(3))
endef

all: build
	@echo "Built $(BUILD)/qz. Start it with 'make run' (or ./$(BUILD)/qz), test it with 'make test'."

build:
	$(call configure_and_build,$(BUILD),$(CMAKE_FLAGS))

# Only the game itself is built for a run; the tests, benchmarks and tools
# wait for `make` or `make test`.
run:
	@bash scripts/install-deps.sh run
	$(call configure_and_build,$(BUILD),$(CMAKE_FLAGS),qz)
	./$(BUILD)/qz

test:
	@bash scripts/install-deps.sh test
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The format check, clang-tidy over the sources of $(BUILD)'s compile_commands.json
# (configured, not built) and shellcheck, each run even when another fails: scripts/lint.sh.
lint:
	@bash scripts/install-deps.sh lint
	$(call configure,$(BUILD),$(CMAKE_FLAGS))
	@bash scripts/lint.sh all $(BUILD) $(JOBS)

# Rewrites every tracked *.cpp and *.h in the house format (.clang-format).
format:
	@bash scripts/install-deps.sh lint
	@bash scripts/lint.sh apply

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of its own.
sanitize:
	@bash scripts/install-deps.sh test
	rm -rf build-sanitize
	$(call configure_and_build,build-sanitize,-DQZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -E '^e2e'

# The whole suite as a distribution builds it: Release with Debian's compiler
# and linker flags (dpkg-buildflags), in build-release/.
release:
	@bash scripts/install-deps.sh ci
	rm -rf build-release
	eval "$$(dpkg-buildflags --export=sh)" && \
	  cmake -S . -B build-release $(OWN_FLAGS) -DCMAKE_BUILD_TYPE=Release >/dev/null && \
	  cmake --build build-release -j $(JOBS)
	cd build-release && ctest --output-on-failure -j $(JOBS)

# The whole suite built by clang, in build-clang/.
clang:
	@bash scripts/install-deps.sh ci
	rm -rf build-clang
	CC=clang CXX=clang++ cmake -S . -B build-clang $(OWN_FLAGS) >/dev/null
	cmake --build build-clang -j $(JOBS)
	cd build-clang && ctest --output-on-failure -j $(JOBS)

# The seeded random player for a long run: QZ_SOAK_EVENTS events (100000
# unless given), with QZ_SOAK_SEED or else a new seed each time, printed first.
soak:
	@bash scripts/install-deps.sh test
	@$(MAKE) --no-print-directory build
	@seed=$${QZ_SOAK_SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}; \
	  QZ_SOAK_SEED=$$seed QZ_SOAK_EVENTS=$${QZ_SOAK_EVENTS:-100000} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ./$(BUILD)/tests/soak_tests --gtest_filter='Soak.*'

# Every benchmark of bench/ and the running game's idle CPU and memory, under
# a private Xvfb, then a table of the budgets; fails when one is missed.
bench:
	@bash scripts/install-deps.sh test
	@$(MAKE) --no-print-directory build
	@bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-sanitize build-release build-clang
