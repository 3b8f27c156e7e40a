# SPDX-License-Identifier: GPL-3.0-or-later
# Copies into a Windows distribution folder the DLLs its programs and plugins
# load, and those that these load in turn, as Windows will find them: read
# from their import tables by CMake with MinGW-w64's objdump.
#   cmake -DSTAGE=DIR -DDIRS="DIR;..." -DOBJDUMP=PROGRAM -P WindowsRuntimeDlls.cmake
# STAGE holds the programs (*.exe) and the plugins (FOLDER/*.dll); DIRS are
# where the DLLs of Qt and of the compiler's runtime lie, in the order they
# are looked in. Any other DLL a program imports is part of Windows.

# CMake looks a DLL up by its name in lower case, as Windows knows no case in
# file names; here the folders' DLLs are offered under those names, as links.
set(named ${STAGE}.dlls)
file(REMOVE_RECURSE ${named})
file(MAKE_DIRECTORY ${named})
foreach(dir IN LISTS DIRS)
  file(GLOB found ${dir}/*.dll)
  foreach(dll IN LISTS found)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    if(NOT EXISTS ${named}/${name})
      file(CREATE_LINK ${dll} ${named}/${name} SYMBOLIC)
    endif()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GLOB programs ${STAGE}/*.exe)
file(GLOB plugins ${STAGE}/*/*.dll)
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${programs}
  LIBRARIES ${plugins}
  DIRECTORIES ${named}
  RESOLVED_DEPENDENCIES_VAR dlls
  UNRESOLVED_DEPENDENCIES_VAR system_dlls)
foreach(dll IN LISTS dlls)
  file(REAL_PATH ${dll} file)
  file(COPY ${file} DESTINATION ${STAGE})
endforeach()
file(REMOVE_RECURSE ${named})
