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

.PHONY: all deps test-deps configure build run check test test-release test-sanitize test-32bit test-fuzz bench fuzz install uninstall package windows test-windows web test-web screenshots clean distclean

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

# The whole suite, as CI runs it. The release suite runs last so its summary
# closes the output.
test: test-fuzz test-sanitize test-32bit test-windows test-web test-release

# The release build's tests alone, for everyday work: no sanitizers, fuzzing
# or Windows build.
check: test-release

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

# The core's tests in a 32-bit x86 build (cmake/linux-i686.cmake), where
# std::size_t is 32 bits wide as in WebAssembly.
BUILD32_DIR ?= build-32bit
test-32bit: test-deps
	@scripts/configure $(BUILD32_DIR) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/linux-i686.cmake) -DVORANTIS_BUILD_APP=OFF -- $(CMAKE_FLAGS)
	cmake --build $(BUILD32_DIR) --target vorantis_core_tests
	$(BUILD32_DIR)/tests/core/vorantis_core_tests

# A short bounded run of each fuzz target, so a crash shows up as a failure.
test-fuzz: test-deps
	scripts/fuzz --seconds 20

fuzz: test-deps
	scripts/fuzz --seconds $(or $(FUZZ_SECONDS),60)

bench: test-deps
	bench/run-benchmarks

# Into PREFIX: by default ~/.local, which needs no root (its bin/ is on the
# PATH of Debian's login shells, its share/ feeds the menu); `cmake --install
# build` has the same default. For every user of the machine: make install
# PREFIX=/usr/local, which asks sudo when it must. The install's own list of
# files goes into PREFIX, for `make uninstall`; CMake's list in the build
# folder is removed, so that a root-owned one never stops a later install.
# Whether sudo is needed is asked of the nearest folder that exists: the
# install makes the prefix itself when it must, and notes that it did.
install: build
	@rm -f $(BUILD_DIR)/install_manifest.txt
	@folder="$(PREFIX)"; while [ ! -d "$$folder" ]; do folder=$$(dirname "$$folder"); done; \
	if [ -w "$$folder" ]; then cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"; \
	else sudo cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"; fi
	@rm -f $(BUILD_DIR)/install_manifest.txt 2>/dev/null || sudo rm -f $(BUILD_DIR)/install_manifest.txt

# Removes what `make install PREFIX=...` (or `cmake --install`) put there.
uninstall:
	@packaging/uninstall "$(PREFIX)"

# The Debian package, $(BUILD_DIR)/vorantis_VERSION-REVISION_ARCH.deb, built by
# CPack from what the install puts under /usr. Its file times are those of the
# last commit (or SOURCE_DATE_EPOCH), so two builds of a commit are the same
# bytes.
package: build
	cmake --build $(BUILD_DIR) --target package

# The Windows distribution, $(WINDOWS_DIR)/Vorantis-VERSION-windows-x86_64.zip,
# and its installer, $(WINDOWS_DIR)/Vorantis-VERSION-x86_64.msi, cross-built
# with MinGW-w64. The first run on a machine also builds Qt for
# Windows from Debian's source (scripts/build-qt-windows) into ~/.cache.
windows:
	WINDOWS_BUILD_DIR=$(WINDOWS_DIR) scripts/build-windows -- $(CMAKE_FLAGS)

# The Windows build's tests under Wine: the core, reference, hostile and
# window tests, vorantis-cli.exe against the Linux tool on every sample
# log, band and output, and the installer of `make windows`. The first run
# on a machine builds Qt for Windows.
test-windows: build windows
	WINDOWS_BUILD_DIR=$(WINDOWS_DIR)-tests VORANTIS_LINUX_CLI=$(abspath $(BUILD_DIR))/src/cli/vorantis-cli \
	  scripts/build-windows --tests -- -DVORANTIS_WINDOWS_PACKAGE_DIR=$(abspath $(WINDOWS_DIR)) $(CMAKE_FLAGS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(WINDOWS_DIR)-tests --output-on-failure

# Vorantis in the browser: the static site in $(WEB_DIR)/site, built with
# emscripten. test-web runs the core's unit tests under node as WebAssembly,
# then drives the page in headless chromium against this build's
# vorantis-cli on the sample logs (the folder of -DVORANTIS_SAMPLES_DIR in
# CMAKE_FLAGS, by default ../shared/adif-samples). Under node the core's
# tests leave out those of named pipes, which need a second thread writing.
WEB_DIR ?= build-web
SAMPLES_DIR = $(or $(patsubst -DVORANTIS_SAMPLES_DIR=%,%,$(filter -DVORANTIS_SAMPLES_DIR=%,$(CMAKE_FLAGS))),$(abspath ../shared/adif-samples))
WEB_NODE_SKIPS := ImportReading.CancelStopsTheWaitForASilentPipe:ImportReading.ReadsWhatASlowPipeSendsToItsEnd
WEB_NODE_SKIPS := $(WEB_NODE_SKIPS):LogForms.ANamedPipeWaitsForALateWriter
WEB_NODE_SKIPS := $(WEB_NODE_SKIPS):LogForms.CancelEndsTheWaitForAWriterThatNeverComes
WEB_NODE_SKIPS := $(WEB_NODE_SKIPS):LogForms.APipeIsReadOnceInBlocksUpToItsCtrlZ

web:
	@scripts/install-deps --web
	WEB_BUILD_DIR=$(WEB_DIR) scripts/build-web --site

test-web: test-deps configure
	cmake --build $(BUILD_DIR) --target vorantis-cli
	WEB_BUILD_DIR=$(WEB_DIR) VORANTIS_SAMPLES_DIR=$(SAMPLES_DIR) scripts/build-web
	node $(WEB_DIR)/tests/core/vorantis_core_tests.js --gtest_filter=-$(WEB_NODE_SKIPS)
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	VORANTIS_SITE=$(abspath $(WEB_DIR))/site VORANTIS_CLI=$(abspath $(BUILD_DIR))/src/cli/vorantis-cli \
	  VORANTIS_SAMPLES_DIR=$(SAMPLES_DIR) node --test tests/web/web.test.mjs tests/web/session.test.mjs

# The README's pictures of the window and the page, docs/window.png and
# docs/page.png, made from a sample log: run it after a change to how either
# looks, and commit them. Not part of `make test`.
screenshots: build web
	BUILD_DIR=$(BUILD_DIR) WEB_BUILD_DIR=$(WEB_DIR) scripts/screenshots

# The build folders of this clone.
clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BUILD32_DIR) $(WINDOWS_DIR) $(WINDOWS_DIR)-tests $(WEB_DIR) build-fuzz build-bench

# And the cache that every clone on this machine shares: Qt and GoogleTest
# built for Windows (about 460 MB; the next `make windows` or `make test`
# builds Qt again, about 20 minutes).
distclean: clean
	rm -rf "$${XDG_CACHE_HOME:-$$HOME/.cache}/vorantis"
