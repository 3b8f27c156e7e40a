# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`. Both install
# what is missing (Debian packages: `make run` only what building and running
# need), configure and build first. Each build is a preset of
# CMakePresets.json: `make X` is `cmake --preset X`, `cmake --build --preset X`
# and, where it has tests, `ctest --preset X`, which any shell can run as well.
# CMAKE_FLAGS, cmake settings such as -DVORANTIS_SAMPLES_DIR=/my/logs, apply
# to new and existing build folders; JOBS (default: every core) to the builds
# and the tests.
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
export JOBS
PREFIX ?= $(HOME)/.local

# The configure and build steps of preset $(1); $(2): more build arguments.
configure-and-build = cmake --preset $(1) $(CMAKE_FLAGS) && cmake --build --preset $(1) -j $(JOBS) $(2)
# And its tests.
preset = $(call configure-and-build,$(1)) && ctest --preset $(1) -j $(JOBS)

.PHONY: all deps test-deps build run check test test-release test-sanitize test-32bit test-fuzz bench fuzz install uninstall package windows test-windows web test-web screenshots clean distclean

all: build

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

build: deps
	$(call configure-and-build,default)

run: build
	build/src/app/vorantis

# The whole suite, as CI runs it. The release suite runs last so its summary
# closes the output.
test: test-fuzz test-sanitize test-32bit test-windows test-web test-release

# The release build's tests alone, for everyday work: no sanitizers, fuzzing
# or Windows build.
check: test-release

test-release: test-deps
	$(call preset,release)

# Every test again, built with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer.
test-sanitize: test-deps
	$(call preset,sanitize)

# The core's tests in a 32-bit x86 build (cmake/linux-i686.cmake), where
# std::size_t is 32 bits wide as in WebAssembly.
test-32bit: test-deps
	$(call configure-and-build,linux-i686,--target vorantis_core_tests)
	build-32bit/tests/core/vorantis_core_tests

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
	@rm -f build/install_manifest.txt
	@folder="$(PREFIX)"; while [ ! -d "$$folder" ]; do folder=$$(dirname "$$folder"); done; \
	if [ -w "$$folder" ]; then cmake --install build --prefix "$(PREFIX)"; \
	else sudo cmake --install build --prefix "$(PREFIX)"; fi
	@rm -f build/install_manifest.txt 2>/dev/null || sudo rm -f build/install_manifest.txt

# Removes what `make install PREFIX=...` (or `cmake --install`) put there.
uninstall:
	@packaging/uninstall "$(PREFIX)"

# The Debian package, build/vorantis_VERSION-REVISION_ARCH.deb, built by
# CPack from what the install puts under /usr. Its file times are those of the
# last commit (or SOURCE_DATE_EPOCH), so two builds of a commit are the same
# bytes.
package: build
	cmake --build build --target package

# The Windows distribution, build-windows/Vorantis-VERSION-windows-x86_64.zip,
# and its installer, build-windows/Vorantis-VERSION-x86_64.msi, cross-built
# with MinGW-w64. The first run on a machine also builds Qt for Windows from
# Debian's source (scripts/build-qt-windows) into ~/.cache; VORANTIS_QT_WINDOWS
# names that Qt for the presets.
windows:
	@scripts/install-deps --windows
	export VORANTIS_QT_WINDOWS="$$(scripts/build-qt-windows | tail -n1)" && \
	  $(call configure-and-build,windows) && cpack --preset windows

# The Windows build's tests under Wine: the core, reference, hostile and
# window tests, vorantis-cli.exe against the Linux tool on every sample
# log, band and output, and the installer of `make windows`. A test that
# fails is run once more (the test preset): now and then, with many
# programs starting at once, Wine ends one before it runs, with no output.
test-windows: windows
	@scripts/install-deps --test --windows
	$(call configure-and-build,default,--target vorantis-cli)
	export VORANTIS_QT_WINDOWS="$$(scripts/build-qt-windows | tail -n1)" && \
	  $(call preset,windows-tests)

# Vorantis in the browser: the static site in build-web/site, built with
# emscripten. test-web runs the core's unit tests under node as WebAssembly,
# then drives the page in headless chromium against the release build's
# vorantis-cli on the sample logs.
web:
	@scripts/install-deps --web
	$(call configure-and-build,web)

test-web: test-deps
	$(call configure-and-build,default,--target vorantis-cli)
	$(call preset,web-tests)

# The README's pictures of the window and the page, docs/window.png and
# docs/page.png, made from a sample log: run it after a change to how either
# looks, and commit them. Not part of `make test`.
screenshots: build web
	scripts/screenshots

# The build folders of this clone.
clean:
	rm -rf build build-asan build-32bit build-windows build-windows-tests build-web build-fuzz build-bench

# And the cache that every clone on this machine shares: Qt built for Windows
# (about 460 MB; the next `make windows` or `make test` builds Qt again).
distclean: clean
	rm -rf "$${XDG_CACHE_HOME:-$$HOME/.cache}/vorantis"
