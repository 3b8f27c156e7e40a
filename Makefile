# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`. Both install
# what is missing (Debian packages: `make run` only what building and running
# need), configure and build first. CMAKE_FLAGS, cmake settings such as
# -DVORANTIS_SAMPLES_DIR=/my/logs, apply to new and existing build folders.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
WINDOWS_DIR ?= build-windows
CMAKE_FLAGS ?=
PREFIX ?= $(HOME)/.local

.PHONY: all deps test-deps configure build run test test-release test-sanitize test-fuzz bench fuzz install package windows test-windows web test-web clean

all: build

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

# A new build folder starts without the tests, so that building and running
# need none of their packages; `make test` turns them on.
configure: deps
	@scripts/configure $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DVORANTIS_BUILD_TESTS=OFF -- $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/app/vorantis

# The release suite runs last so its summary closes the output.
test: test-fuzz test-sanitize test-windows test-web test-release

test-release: test-deps
	@scripts/configure $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -- -DVORANTIS_BUILD_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure

# Every test again, built with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer.
test-sanitize: test-deps
	@scripts/configure $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DVORANTIS_SANITIZE=ON -- $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure

# A short bounded run of each fuzz target, so a crash shows up as a failure.
test-fuzz: test-deps
	scripts/fuzz --seconds 20

fuzz: test-deps
	scripts/fuzz --seconds $(or $(FUZZ_SECONDS),60)

bench: test-deps
	bench/run-benchmarks

# Into PREFIX: by default ~/.local, which needs no root (its bin/ is on the
# PATH of most desktops, its share/ feeds the menu). For every user of the
# machine: make install PREFIX=/usr/local, which asks sudo when it must.
install: build
	@mkdir -p "$(PREFIX)" 2>/dev/null || true
	@if [ -w "$(PREFIX)" ]; then cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"; \
	else sudo cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"; fi

# The Debian package, $(BUILD_DIR)/vorantis_VERSION_ARCH.deb, built by CPack
# from what the install puts under /usr.
package: build
	cmake --build $(BUILD_DIR) --target package

# The Windows distribution, $(WINDOWS_DIR)/Vorantis-VERSION-windows-x86_64.zip,
# cross-built with MinGW-w64. The first run on a machine also builds Qt for
# Windows from Debian's source (scripts/build-qt-windows) into ~/.cache.
windows:
	WINDOWS_BUILD_DIR=$(WINDOWS_DIR) scripts/build-windows -- $(CMAKE_FLAGS)

# The Windows build's tests under Wine: the core, reference, hostile and
# window tests, and vorantis-cli.exe against the Linux tool on every sample
# log, band and output. The first run on a machine builds Qt for Windows.
test-windows: build
	WINDOWS_BUILD_DIR=$(WINDOWS_DIR)-tests VORANTIS_LINUX_CLI=$(abspath $(BUILD_DIR))/src/cli/vorantis-cli \
	  scripts/build-windows --tests -- $(CMAKE_FLAGS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(WINDOWS_DIR)-tests --output-on-failure

# Vorantis in the browser: the static site in $(WEB_DIR)/site, built with
# emscripten. test-web runs the core's unit tests under node as WebAssembly,
# then drives the page in headless chromium against this build's
# vorantis-cli on the sample logs (the folder of -DVORANTIS_SAMPLES_DIR in
# CMAKE_FLAGS, by default ../shared/adif-samples). Under node the core's
# tests leave out the two that need a second thread writing to a pipe.
WEB_DIR ?= build-web
SAMPLES_DIR = $(or $(patsubst -DVORANTIS_SAMPLES_DIR=%,%,$(filter -DVORANTIS_SAMPLES_DIR=%,$(CMAKE_FLAGS))),$(abspath ../shared/adif-samples))
WEB_NODE_SKIPS = ImportReading.CancelStopsTheWaitForASilentPipe:ImportReading.ReadsWhatASlowPipeSendsToItsEnd

web:
	@scripts/install-deps --web
	WEB_BUILD_DIR=$(WEB_DIR) scripts/build-web --site

test-web: test-deps configure
	cmake --build $(BUILD_DIR) --target vorantis-cli
	WEB_BUILD_DIR=$(WEB_DIR) VORANTIS_SAMPLES_DIR=$(SAMPLES_DIR) scripts/build-web
	node $(WEB_DIR)/tests/core/vorantis_core_tests.js --gtest_filter=-$(WEB_NODE_SKIPS)
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	VORANTIS_SITE=$(abspath $(WEB_DIR))/site VORANTIS_CLI=$(abspath $(BUILD_DIR))/src/cli/vorantis-cli \
	  VORANTIS_SAMPLES_DIR=$(SAMPLES_DIR) node --test tests/web/web.test.mjs

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(WINDOWS_DIR) $(WINDOWS_DIR)-tests $(WEB_DIR) build-fuzz build-bench
