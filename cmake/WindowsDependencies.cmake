# SPDX-License-Identifier: GPL-3.0-or-later
# Windows builds (MinGW-w64 cross-compilation): the libraries come from the
# prefixes the build script hands over (the cross-built Qt and GoogleTest),
# except CLI11.
list(APPEND CMAKE_FIND_ROOT_PATH ${VORANTIS_WINDOWS_PREFIXES})

# CLI11 is header-only, so the host's Debian package serves. Its CMake
# package would add all of /usr/include, whose host headers must not mix with
# MinGW's; a folder holding only CLI11's headers is used instead.
if(NOT TARGET CLI11::CLI11)
  find_path(VORANTIS_CLI11_HEADERS CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(cli11_dir ${CMAKE_BINARY_DIR}/cli11)
  file(MAKE_DIRECTORY ${cli11_dir}/include)
  file(CREATE_LINK ${VORANTIS_CLI11_HEADERS}/CLI ${cli11_dir}/include/CLI SYMBOLIC)
  file(WRITE ${cli11_dir}/CLI11Config.cmake
       "if(NOT TARGET CLI11::CLI11)\n"
       "  add_library(CLI11::CLI11 INTERFACE IMPORTED)\n"
       "  set_target_properties(CLI11::CLI11 PROPERTIES\n"
       "    INTERFACE_INCLUDE_DIRECTORIES ${cli11_dir}/include)\n"
       "endif()\n")
  set(CLI11_DIR ${cli11_dir} CACHE PATH "CLI11's headers alone, for the Windows build" FORCE)
endif()

# Windows programs run here under Wine: tests through CMake's emulator.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(wine_dirs)
  foreach(dir ${VORANTIS_WINDOWS_PREFIXES})
    list(APPEND wine_dirs "Z:${dir}/bin")
  endforeach()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                  OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(runtime_dir ${runtime_dll} DIRECTORY)
  list(APPEND wine_dirs "Z:${runtime_dir}" "Z:/usr/x86_64-w64-mingw32/lib")
  string(REPLACE "/" "\\\\" VORANTIS_WINEPATH "${wine_dirs}")
  set(VORANTIS_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
  set(VORANTIS_FONTDIR /usr/share/fonts/truetype/dejavu)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()
