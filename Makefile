# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: all setup configure build run test sanitize bench fuzz levels format clean

all: build

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/hopland $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# Every test and the bot on every level under the address and undefined-behaviour sanitizers.
sanitize: setup
	@JOBS=$(JOBS) bash scripts/sanitize

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@bash scripts/bench $(BUILD_DIR)

# Every fuzz target for FUZZ_SECONDS at once, in a clang build of their own (see scripts/fuzz).
fuzz: setup
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DHOPLAND_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@python3 scripts/fuzz --build $(FUZZ_DIR) --seconds $(FUZZ_SECONDS)

# The bot on every shipped level, side by side: level, outcome, score, stars, time left, frames.
levels: build
	@python3 scripts/levels $(BUILD_DIR)

format:
	@find src tests bench tools fuzz -name '*.[ch]pp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
