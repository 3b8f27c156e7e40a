# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows distribution (make windows): what the install puts into a
# folder, which CPack packs as Vorantis-VERSION-windows-x86_64.zip and, from
# the same files, scripts/windows-msi as the installer
# Vorantis-VERSION-x86_64.msi (packaging/cpack-windows-installer.cmake.in).
# It holds the two programs, the DLLs they load, Qt's platform and style
# plugins, the licence texts of everything shipped and a README for Windows
# users. Only the programs and these files (the install's unnamed component)
# go in: the desktop files of Linux stay out.
get_filename_component(qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
execute_process(COMMAND dpkg-query -W "-f=\${Version}" qt6-base-dev
  OUTPUT_VARIABLE VORANTIS_QT_DEBIAN_VERSION COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "[+].*" "" VORANTIS_QT_VERSION ${VORANTIS_QT_DEBIAN_VERSION})

install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)

# The DLLs of Qt and of the compiler's runtime that the programs and plugins
# load, found in their import tables when the folder is complete.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(runtime_dir ${runtime_dll} DIRECTORY)
set(dll_dirs ${qt_prefix}/bin ${runtime_dir} /usr/${MINGW_TRIPLE}/lib)
install(CODE "
  set(STAGE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(DIRS \"${dll_dirs}\")
  set(OBJDUMP \"${CMAKE_OBJDUMP}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WindowsRuntimeDlls.cmake)

# Qt's licence texts, but for its commercial licence and the documentation's;
# those of the compiler's runtime, zlib and nlohmann-json.
install(DIRECTORY ${qt_prefix}/licenses/ DESTINATION LICENSES/Qt
  PATTERN LicenseRef-Qt-Commercial.txt EXCLUDE PATTERN GFDL-* EXCLUDE)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION LICENSES/MinGW-w64
  RENAME gcc-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION LICENSES/MinGW-w64
  RENAME mingw-w64-copyright.txt)
install(FILES /usr/share/doc/libz-mingw-w64-dev/copyright DESTINATION LICENSES/zlib
  RENAME zlib-copyright.txt)
install(FILES /usr/share/doc/nlohmann-json3-dev/copyright DESTINATION LICENSES/nlohmann-json
  RENAME copyright.txt)

# The texts with Windows line ends, for every editor there.
foreach(text README.txt THIRD-PARTY.txt)
  set(VERSION ${PROJECT_VERSION})
  set(QT_VERSION ${VORANTIS_QT_VERSION})
  set(QT_DEBIAN_VERSION ${VORANTIS_QT_DEBIAN_VERSION})
  configure_file(${PROJECT_SOURCE_DIR}/src/windows/${text} ${CMAKE_BINARY_DIR}/windows/${text}
    @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/windows/${text} DESTINATION .)
endforeach()

# The installer and the Windows Package Manager's manifest of it, made by
# cpack from its staging folder before it packs the zip. The address is
# where a release's files are published; VORANTIS_RELEASE_URL changes it.
find_program(WIXL wixl REQUIRED)
find_program(MSIINFO msiinfo REQUIRED)
set(installer_script ${CMAKE_BINARY_DIR}/packaging/cpack-windows-installer.cmake)
configure_file(${PROJECT_SOURCE_DIR}/packaging/cpack-windows-installer.cmake.in ${installer_script}
  @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${installer_script})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Vorantis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Vorantis-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Vorantis;Unspecified;/")
set(CPACK_STRIP_FILES ON)
include(CPack)
