# SPDX-License-Identifier: GPL-3.0-or-later
# A 32-bit x86 build on a 64-bit Debian machine, with g++-multilib: the core
# and its tests where std::size_t is 32 bits wide, as in WebAssembly, so that
# a table that relies on a wider one shows it natively (make test-32bit).
#
#   cmake -B build-32bit --toolchain cmake/linux-i686.cmake -DVORANTIS_BUILD_APP=OFF
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
# Debian's libraries here are 64-bit ones: no zlib (the 64-bit build tests
# gzip logs), and GoogleTest built from Debian's sources with these flags.
set(CMAKE_DISABLE_FIND_PACKAGE_ZLIB ON)
set(VORANTIS_GTEST_FROM_SOURCES ON)
