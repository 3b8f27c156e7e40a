# SPDX-License-Identifier: GPL-3.0-or-later
# How Vorantis is installed and packaged on Linux: the release being built,
# Debian's build flags, the install prefix and what follows an install, and
# the Debian package that `make package` builds with CPack (everything
# `cmake --install` puts under /usr, plus the files a Debian package must
# carry; its run-time dependencies are computed by dpkg-shlibdeps).

# The release comes from the top entry of packaging/changelog, read as Debian
# reads it: "vorantis (1.3-1) ..." gives the version and the Debian revision,
# the entry's closing line the release date. Manual pages, changelog and file
# times carry that date, never the day of the build.
function(vorantis_read_release)
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog lines)
  list(GET lines 0 head)
  if(NOT head MATCHES "^vorantis \\(([^ ()-]+)-([^ ()]+)\\)")
    message(FATAL_ERROR "packaging/changelog: the top line names no version: ${head}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog's top entry is for ${CMAKE_MATCH_1}, the project "
                        "is ${PROJECT_VERSION}: give the new version an entry")
  endif()
  set(VORANTIS_DEBIAN_REVISION ${CMAKE_MATCH_2} PARENT_SCOPE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ -- .+>  (.+)$")
      set(date "${CMAKE_MATCH_1}")
      break()
    endif()
  endforeach()
  execute_process(COMMAND date -u -d "${date}" +%s OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT epoch)
    message(FATAL_ERROR "packaging/changelog: the top entry has no date `date` reads: ${date}")
  endif()
  execute_process(COMMAND date -u -d "@${epoch}" +%Y-%m-%d OUTPUT_VARIABLE day
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(VORANTIS_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
  set(VORANTIS_RELEASE_DATE ${day} PARENT_SCOPE)
endfunction()
vorantis_read_release()

# The project's maintainer; the cache setting, when not empty, names another
# (a build folder made by an older version holds it empty).
set(VORANTIS_PACKAGE_MAINTAINER "" CACHE STRING
  "Maintainer of the Debian package, as \"Name <address>\"; empty: the project's")
set(vorantis_maintainer "Vorantis Maintainers <vorantis@users.noreply.github.com>")
if(VORANTIS_PACKAGE_MAINTAINER)
  set(vorantis_maintainer "${VORANTIS_PACKAGE_MAINTAINER}")
endif()

# Release builds compile and link with Debian's flags (stack protector,
# fortified functions, format checks, full RELRO with immediate binding;
# PIE is the compiler's default), so that what `make install` and the package
# ship is hardened as Debian's own packages are. -g is left out: the
# installed programs are stripped, and the build stays as quick as before.
# File names are mapped to relative ones, so that two folders build the
# same bytes.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(debian_flags_default OFF)
if(DPKG_BUILDFLAGS AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND NOT (VORANTIS_SANITIZE OR VORANTIS_FUZZ OR VORANTIS_BUILD_BENCH))
  set(debian_flags_default ON)
endif()
option(VORANTIS_DEBIAN_BUILD_FLAGS "Compile and link with dpkg-buildflags' hardening flags"
  ${debian_flags_default})

function(vorantis_dpkg_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "(^| )-g( |$)" " " flags "${flags}")
  string(STRIP "${flags}" flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

if(VORANTIS_DEBIAN_BUILD_FLAGS AND DPKG_BUILDFLAGS)
  vorantis_dpkg_buildflags(CPPFLAGS cppflags)
  vorantis_dpkg_buildflags(CXXFLAGS cxxflags)
  vorantis_dpkg_buildflags(LDFLAGS ldflags)
  # GCC applies the last map that matches: the build folder before the
  # sources that may hold it.
  string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}"
         " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
         " -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
endif()

# One default prefix for `make install` and `cmake --install`: ~/.local,
# which needs no root; its bin/ is on the PATH of Debian's and Ubuntu's
# login shells and its share/ feeds the desktop's menu.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{HOME})
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Install path prefix" FORCE)
endif()

# Scripts that run around an install into a prefix (not into a package's
# staging folder): before it, a note of the folders that exist already;
# after it, the desktop's databases, the list of what was installed (for
# `make uninstall`) and a word when bin/ is not on the PATH. The first runs
# before every other rule, the second is deferred to the end of the top
# folder, after every other rule.
foreach(script before-install after-install)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${script}.cmake.in
    ${PROJECT_BINARY_DIR}/packaging/${script}.cmake @ONLY)
endforeach()
install(SCRIPT ${PROJECT_BINARY_DIR}/packaging/before-install.cmake)
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
  CALL install SCRIPT ${PROJECT_BINARY_DIR}/packaging/after-install.cmake)

# Directories the install creates are world-readable whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(VORANTIS_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vorantis)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${VORANTIS_PACKAGE_DOCDIR})

set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${VORANTIS_PACKAGE_DOCDIR})

# AppStream metadata, for software centres: it describes the desktop program.
if(VORANTIS_BUILD_APP)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.vorantis.Vorantis.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# File times in the package: those of the last commit (in a checkout of the
# repository) or of the release, unless SOURCE_DATE_EPOCH is given. Read when
# cpack runs, so that a build folder configured long ago packages the commit
# checked out now.
set(cpack_times ${PROJECT_BINARY_DIR}/packaging/cpack-file-times.cmake)
configure_file(${PROJECT_SOURCE_DIR}/packaging/cpack-file-times.cmake.in ${cpack_times} @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${cpack_times})
set(cpack_package_only ${PROJECT_BINARY_DIR}/packaging/cpack-package-only.cmake)
configure_file(${PROJECT_SOURCE_DIR}/packaging/cpack-package-only.cmake.in ${cpack_package_only}
  @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${cpack_package_only})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorantis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${vorantis_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find card-game hands among the call signs of an ADIF log")
# Lines of the long description, wrapped as Debian wants them (under 80
# characters); "." stands for an empty line.
set(CPACK_PACKAGE_DESCRIPTION [[
Vorantis is a small tool for radio amateurs. It imports a contact log in
ADIF, keeps the contacts made on one band (40 m, 75 m or 160 m) in single
sideband and lists the distinct calls worked there. Six searches then look
through those calls for hands named after card games: pairs, three of a
kind, straights, flushes, straight flushes and royal flushes.
.
The package holds the desktop program vorantis and the command-line tool
vorantis-cli, which runs the same import and searches for scripts.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VORANTIS_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${vorantis_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
