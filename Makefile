# The two set-up commands: `make play` and `make test`. Both install what is missing first, and
# each only what it needs (scripts/install-deps GROUP).
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

WEB_BUILD  ?= build-web
WEB_PORT   ?= 8080

.PHONY: all deps deps-play deps-web deps-fuzz configure build play test asan bench fuzz tidy format-check clang shuffled web serve web-test clean

all: build

# What the suite needs (with the game's own toolchain); the groups below are smaller or add to it.
deps:
	@scripts/install-deps test
deps-play:
	@scripts/install-deps play
deps-web:
	@scripts/install-deps play web
deps-fuzz:
	@scripts/install-deps play fuzz

# Configured once, by whichever command comes first, after its own packages are in.
$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Configured again each time: a build folder that `make play` set up before the test packages
# were in must find them now.
build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The game in a window at the saved level; without a display it says so and plays itself
# headless on a temporary save folder. Installs and builds only the game itself.
play: deps-play $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tapserve
	$(BUILD)/bin/tapserve $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again under the address and undefined-behaviour sanitizers.
asan: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTAPSERVE_SANITIZE=ON -DTAPSERVE_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTAPSERVE_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bin/tapserve_bench $(ARGS)

# The page (index.html, tapserve.js, tapserve.wasm, tapserve.data, the service worker, manifest
# and icons, with gzip copies) in $(WEB_BUILD)/, built with Debian's emscripten, which finds its
# node modules through NODE_PATH. The native game draws the icons, so it is built first.
web: deps-web $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tapserve
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DTAPSERVE_ICON_TOOL=$(abspath $(BUILD))/bin/tapserve
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page to this machine and the local network (open the printed address on a phone).
serve: web
	@scripts/serve-web $(WEB_BUILD) $(WEB_PORT)

# The page in headless chromium (tests/web), with the npm packages pinned by its lock file. The
# native game draws the headless picture that the page's frame is compared with.
web-test: web $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tapserve
	cd tests/web && npm ci --no-audit --no-fund --silent
	cd tests/web && TAPSERVE_WEB_DIR=$(abspath $(WEB_BUILD)) TAPSERVE_BIN=$(abspath $(BUILD))/bin/tapserve node --test

# clang-tidy with the committed .clang-tidy over every source of the four layers (their headers
# through its HeaderFilterRegex), using the build's compile_commands.json; any warning fails.
# The web front end and backend build only with emscripten, so the native build has no commands
# for them.
TIDY_SOURCES = $(shell git ls-files '*.cpp' | grep -E '^(platform|framework|game|apps)/' | grep -vE '^(platform/backend/web|apps/web)/')
tidy: build
	printf '%s\n' $(TIDY_SOURCES) | xargs -P $(JOBS) -n 8 clang-tidy -p $(BUILD) --quiet --warnings-as-errors='*'
	@echo "tidy: clean"

# Every tracked C++ file as the committed .clang-format lays it out; any difference fails.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@echo "format: clean"

# The whole tree built by clang as well (its warnings differ from g++'s); the tests are not run.
CLANG_BUILD ?= build-clang
clang: deps
	cmake -S . -B $(CLANG_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DTAPSERVE_BENCH=OFF
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# Every test binary of $(BUILD) twice more, repeated and in shuffled order, so no test depends
# on what ran before it. The seed is printed; SEED=n replays a run.
shuffled: build
	scripts/run-shuffled $(BUILD) $(SEED)

# Each fuzz target for FUZZ_SECONDS (clang's libFuzzer; not part of CI). The play target's seeds
# are the broken levels and fuzz/corpus/play, which tests/apps replays through the driver; the
# font target's are small real fonts and cut ones in fuzz/corpus/fonts and the broken fonts the
# tests load.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps-fuzz
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTAPSERVE_FUZZ=ON -DTAPSERVE_TESTS=OFF -DTAPSERVE_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target LevelFileFuzz ScriptFuzz PlayFuzz FontFuzz
	mkdir -p $(FUZZ_BUILD)/corpus/levels $(FUZZ_BUILD)/corpus/scripts
	cp assets/LevelData/*.json tests/apps/broken_levels/*.json $(FUZZ_BUILD)/corpus/levels/
	$(FUZZ_BUILD)/bin/LevelFileFuzz -max_total_time=$(FUZZ_SECONDS) $(FUZZ_BUILD)/corpus/levels
	$(FUZZ_BUILD)/bin/ScriptFuzz -max_total_time=$(FUZZ_SECONDS) $(FUZZ_BUILD)/corpus/scripts
	mkdir -p $(FUZZ_BUILD)/corpus/play
	cp tests/apps/broken_levels/*.json fuzz/corpus/play/*.json $(FUZZ_BUILD)/corpus/play/
	$(FUZZ_BUILD)/bin/PlayFuzz -max_total_time=$(FUZZ_SECONDS) $(FUZZ_BUILD)/corpus/play
	mkdir -p $(FUZZ_BUILD)/corpus/fonts
	cp fuzz/corpus/fonts/* tests/backend/broken_fonts/* $(FUZZ_BUILD)/corpus/fonts/
	$(FUZZ_BUILD)/bin/FontFuzz -max_total_time=$(FUZZ_SECONDS) $(FUZZ_BUILD)/corpus/fonts

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
