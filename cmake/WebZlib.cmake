# SPDX-License-Identifier: GPL-3.0-or-later
# zlib for the browser build: the core compiled to WebAssembly reads gzip
# logs through the same zlib code as the programs, so the page gives
# vorantis-cli's answer on every gzip log (several members, bytes after the
# last, a cut member) and unpacks with bounded memory. emscripten has no zlib
# of its own here; Debian's zlib source package (the installed version) is
# compiled in, fetched once by scripts/zlib-source unless VORANTIS_ZLIB_SOURCE
# names a zlib source folder.
enable_language(C)
set(VORANTIS_ZLIB_SOURCE "" CACHE PATH "zlib's source folder for the browser build")
if(NOT VORANTIS_ZLIB_SOURCE)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/zlib-source
    OUTPUT_VARIABLE zlib_source OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/zlib-source could not fetch Debian's zlib source")
  endif()
  set(VORANTIS_ZLIB_SOURCE ${zlib_source} CACHE PATH "zlib's source folder for the browser build" FORCE)
endif()

set(zlib_sources adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
list(TRANSFORM zlib_sources PREPEND ${VORANTIS_ZLIB_SOURCE}/)
list(TRANSFORM zlib_sources APPEND .c)
add_library(vorantis_zlib STATIC ${zlib_sources})
target_include_directories(vorantis_zlib SYSTEM PUBLIC ${VORANTIS_ZLIB_SOURCE})
# zlib's own code, built as zlib builds it: its warnings are not this project's.
target_compile_options(vorantis_zlib PRIVATE -w)
add_library(ZLIB::ZLIB ALIAS vorantis_zlib)
set(ZLIB_FOUND TRUE)
