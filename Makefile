# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
WEB_DIR ?= build-web
PORT ?= 8080

.PHONY: all setup configure build run test sanitize bench fuzz levels format clean web web-run web-test web-bench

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

# The web build: the game compiled to WebAssembly with Debian's emscripten, its libraries built from
# Debian's sources once and cached (scripts/web-libs), the page, manifest and service worker.
web:
	@bash scripts/setup-web
	@prefix=$$(python3 scripts/web-libs | tail -n 1) && . scripts/web-env && \
	  emcmake cmake -S . -B $(WEB_DIR) -DHOPLAND_WEB_PREFIX=$$prefix -DCMAKE_BUILD_TYPE=Release \
	    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" $(CMAKE_FLAGS) >/dev/null && \
	  cmake --build $(WEB_DIR) -j $(JOBS)

web-run: web
	@python3 scripts/web-serve --dir $(WEB_DIR) --port $(PORT)

# The web build's own tests under Node.js, its bot against the desktop's, and the page in Chromium.
web-test: web build
	@. scripts/web-env && cd $(WEB_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)
	@bash scripts/compare-web-math
	@python3 scripts/web-compare --native $(BUILD_DIR) --web $(WEB_DIR)
	@bash tests/web/run.sh $(WEB_DIR)

# The page's figures in Chromium: first download, start, frame times on a busy level, memory.
web-bench: web
	@bash tests/web/run.sh $(WEB_DIR) --measure

format:
	@find src tests bench tools fuzz -name '*.[ch]pp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
