# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the static site in SITE: the files of SOURCES, the worker
# (CORE.js and CORE.wasm), the icon ICON and the raster icons that
# installing the page as an app asks for, drawn with RSVG_CONVERT; the
# program's VERSION written into the page and its manifest.
#   cmake -DSOURCES=... -DCORE=... -DICON=... -DRSVG_CONVERT=... -DSITE=... -DVERSION=... -P LayOutSite.cmake
# (The project's policies: under the old ones "@VERSION@" in a quoted
# argument is itself replaced by the version, and the page kept the marker.)
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE ${SITE})
file(GLOB pages ${SOURCES}/*)
file(COPY ${pages} ${CORE}.js ${CORE}.wasm DESTINATION ${SITE})
configure_file(${ICON} ${SITE}/vorantis.svg COPYONLY)
foreach(size 512 192)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${ICON}
    -o ${SITE}/vorantis-${size}.png COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The icon a launcher may cut to any shape: the picture within the middle
# 70%, on the theme's colour up to the edges.
file(READ ${ICON} picture)
string(REGEX REPLACE "<\\?xml[^>]*>" "" picture "${picture}")
string(REGEX REPLACE "<svg [^>]*>"
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 64 64\"><rect width=\"64\" height=\"64\" fill=\"#2f5d8a\"/><g transform=\"translate(9.6 9.6) scale(0.7)\">"
  picture "${picture}")
string(REPLACE "</svg>" "</g></svg>" picture "${picture}")
file(WRITE ${SITE}.maskable.svg "${picture}")
execute_process(COMMAND ${RSVG_CONVERT} ${SITE}.maskable.svg -o ${SITE}/vorantis-maskable-512.png
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${SITE}.maskable.svg)
foreach(page index.html manifest.webmanifest)
  file(READ ${SITE}/${page} text)
  string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
  file(WRITE ${SITE}/${page} "${text}")
endforeach()

# The service worker keeps the files of this build under a name made from
# their contents, so a new build replaces the old copy on the next visit.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(paths)
set(list "\"./\"")
foreach(name IN LISTS files)
  list(APPEND paths ${SITE}/${name})
  string(APPEND list ",\"./${name}\"")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${paths} OUTPUT_FILE ${SITE}.all
  COMMAND_ERROR_IS_FATAL ANY)
file(SHA256 ${SITE}.all contents)
file(REMOVE ${SITE}.all)
string(SUBSTRING ${contents} 0 16 contents)
file(READ ${SITE}/sw.js worker)
string(REPLACE "@FILES@" "${list}" worker "${worker}")
string(REPLACE "@CONTENTS@" "${contents}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
