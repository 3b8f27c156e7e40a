# The two commands of the README: `make run` and `make test`. Both install
# what is missing (Debian packages), configure and build first.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
WINDOWS_DIR ?= build-windows
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-release test-sanitize test-fuzz test-windows windows bench fuzz install clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@test -f $(BUILD_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/app/vorantis

# The release suite runs last so its summary closes the output.
test: test-fuzz test-sanitize test-windows test-release

test-release: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure

# Every test again, built with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer.
test-sanitize: deps
	@test -f $(ASAN_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORANTIS_SANITIZE=ON \
	    $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure

# The Windows build under Wine: the core, reference, hostile and window tests,
# and vorantis-cli.exe compared byte for byte with the Linux tool. The first
# run on a machine also builds Qt for Windows (see `make windows`).
test-windows: build
	WINDOWS_BUILD_DIR=$(WINDOWS_DIR) VORANTIS_LINUX_CLI=$(abspath $(BUILD_DIR))/src/cli/vorantis-cli \
	  scripts/build-windows --tests
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(WINDOWS_DIR) --output-on-failure

# The Windows distribution: $(WINDOWS_DIR)/Vorantis-VERSION-windows-x86_64.zip
windows:
	WINDOWS_BUILD_DIR=$(WINDOWS_DIR) scripts/build-windows

# A short bounded run of each fuzz target, so a crash shows up as a failure.
test-fuzz: deps
	scripts/fuzz --seconds 20

fuzz: deps
	scripts/fuzz --seconds $(or $(FUZZ_SECONDS),60)

bench: deps
	bench/run-benchmarks

install: build
	cmake --install $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(WINDOWS_DIR) build-fuzz build-bench
