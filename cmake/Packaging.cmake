# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `make package` builds with CPack: everything
# `cmake --install` puts under /usr, plus the files a Debian package must
# carry. Its run-time dependencies are computed from the programs by
# dpkg-shlibdeps, never listed by hand.

set(VORANTIS_PACKAGE_MAINTAINER "" CACHE STRING
  "Maintainer of the Debian package, as \"Name <address>\"; empty: the author of the checked-out commit")

function(vorantis_package_maintainer out)
  set(maintainer "${VORANTIS_PACKAGE_MAINTAINER}")
  if(NOT maintainer)
    find_package(Git QUIET)
    if(Git_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 "--format=%an <%ae>"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE maintainer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(NOT maintainer)
    set(maintainer "Vorantis maintainers <vorantis@localhost>")
  endif()
  set(${out} "${maintainer}" PARENT_SCOPE)
endfunction()
vorantis_package_maintainer(VORANTIS_MAINTAINER)

# Directories the install creates are world-readable whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(VORANTIS_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vorantis)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${VORANTIS_PACKAGE_DOCDIR})

# A Debian changelog entry for this version, dated like the manual pages.
string(TIMESTAMP VORANTIS_CHANGELOG_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip -9 -n -c ${changelog} > ${changelog}.gz
  DEPENDS ${changelog} ${PROJECT_SOURCE_DIR}/packaging/changelog.in)
add_custom_target(package_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${VORANTIS_PACKAGE_DOCDIR})

# AppStream metadata, for software centres: it describes the desktop program.
if(VORANTIS_BUILD_APP)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.vorantis.Vorantis.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorantis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VORANTIS_MAINTAINER}")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORANTIS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
