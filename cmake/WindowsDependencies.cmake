# SPDX-License-Identifier: GPL-3.0-or-later
# Windows builds (MinGW-w64 cross-compilation): Qt comes from the prefixes of
# VORANTIS_WINDOWS_PREFIXES (the presets name the cross-built Qt of
# scripts/build-qt-windows there), GoogleTest is built with the tests
# (tests/CMakeLists.txt), nlohmann-json is the host's.
list(APPEND CMAKE_FIND_ROOT_PATH ${VORANTIS_WINDOWS_PREFIXES})

# nlohmann-json is header-only, so the host's Debian package serves. Its CMake
# package would add all of /usr/include, whose host headers must not mix with
# MinGW's; a folder holding only its headers is used instead.
if(NOT TARGET nlohmann_json::nlohmann_json)
  find_path(VORANTIS_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(json_dir ${CMAKE_BINARY_DIR}/nlohmann-json)
  file(MAKE_DIRECTORY ${json_dir}/include)
  file(CREATE_LINK ${VORANTIS_JSON_HEADERS}/nlohmann ${json_dir}/include/nlohmann SYMBOLIC)
  file(WRITE ${json_dir}/nlohmann_jsonConfig.cmake
       "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
       "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
       "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
       "    INTERFACE_INCLUDE_DIRECTORIES ${json_dir}/include)\n"
       "endif()\n")
  file(WRITE ${json_dir}/nlohmann_jsonConfigVersion.cmake
       "set(PACKAGE_VERSION 3)\n"
       "set(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
  set(nlohmann_json_DIR ${json_dir} CACHE PATH "nlohmann-json's headers alone, for the Windows build"
      FORCE)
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
