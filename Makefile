# The two commands of the README: `make run` and `make test`. Both install
# what is missing (Debian packages), configure and build first.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-release test-sanitize test-fuzz bench fuzz install package clean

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
test: test-fuzz test-sanitize test-release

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

# A short bounded run of each fuzz target, so a crash shows up as a failure.
test-fuzz: deps
	scripts/fuzz --seconds 20

fuzz: deps
	scripts/fuzz --seconds $(or $(FUZZ_SECONDS),60)

bench: deps
	bench/run-benchmarks

install: build
	cmake --install $(BUILD_DIR)

# The Debian package, $(BUILD_DIR)/vorantis_VERSION_ARCH.deb, built by CPack
# from what the install puts under /usr.
package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) build-fuzz build-bench
