# SPDX-License-Identifier: GPL-3.0-or-later
# Windows builds: how the programs are linked, and their resources (manifest,
# icon, version).
set(windows_sources ${PROJECT_SOURCE_DIR}/src/windows)

# The command-line tool stands alone: the C++ runtime linked in, so the .exe
# needs only what every Windows has.
target_link_options(vorantis-cli PRIVATE -static)

# Writes the resource script of Target: its manifest, and Icon if given.
function(vorantis_windows_resources target description icon)
  set(VORANTIS_RC_TARGET ${target})
  set(VORANTIS_RC_DESCRIPTION ${description})
  set(VORANTIS_RC_MANIFEST ${windows_sources}/vorantis.manifest)
  set(VORANTIS_RC_ICON "")
  if(icon)
    # Qt's Windows plugin gives every window the icon named IDI_ICON1.
    set(VORANTIS_RC_ICON "IDI_ICON1 ICON \"${icon}\"")
  endif()
  set(rc ${CMAKE_BINARY_DIR}/windows/${target}.rc)
  configure_file(${windows_sources}/program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${VORANTIS_RC_MANIFEST};${icon}")
  target_sources(${target} PRIVATE ${rc})
endfunction()

vorantis_windows_resources(vorantis-cli "Vorantis command-line tool" "")

if(TARGET vorantis)
  # The window's icon, drawn from the same picture as on Linux at the sizes
  # Windows shows.
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(ICOTOOL icotool REQUIRED)
  set(svg ${PROJECT_SOURCE_DIR}/src/app/vorantis.svg)
  set(ico ${CMAKE_BINARY_DIR}/windows/vorantis.ico)
  set(pngs)
  foreach(size 16 24 32 48 64 256)
    set(png ${CMAKE_BINARY_DIR}/windows/vorantis-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_command(OUTPUT ${ico} COMMAND ${ICOTOOL} -c -o ${ico} ${pngs} DEPENDS ${pngs}
                     VERBATIM)
  add_custom_target(vorantis_icon DEPENDS ${ico})

  # A windowed program: no console opens beside it.
  set_target_properties(vorantis PROPERTIES WIN32_EXECUTABLE ON)
  vorantis_windows_resources(vorantis "Vorantis" ${ico})
  add_dependencies(vorantis vorantis_icon)

  include(${CMAKE_CURRENT_LIST_DIR}/WindowsDistribution.cmake)
endif()
