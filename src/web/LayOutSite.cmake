# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the static site in SITE: the files of SOURCES, the worker
# (CORE.js and CORE.wasm), the icon ICON and the raster icons that
# installing the page as an app asks for, drawn with RSVG_CONVERT.
#   cmake -DSOURCES=... -DCORE=... -DICON=... -DRSVG_CONVERT=... -DSITE=... -P LayOutSite.cmake
file(REMOVE_RECURSE ${SITE})
file(GLOB pages ${SOURCES}/*)
file(COPY ${pages} ${CORE}.js ${CORE}.wasm DESTINATION ${SITE})
configure_file(${ICON} ${SITE}/vorantis.svg COPYONLY)
foreach(size 512 192)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${ICON}
    -o ${SITE}/vorantis-${size}.png COMMAND_ERROR_IS_FATAL ANY)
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
file(SHA256 ${SITE}.all version)
file(REMOVE ${SITE}.all)
string(SUBSTRING ${version} 0 16 version)
file(READ ${SITE}/sw.js worker)
string(REPLACE "@FILES@" "${list}" worker "${worker}")
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
