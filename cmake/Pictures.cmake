# SPDX-FileCopyrightText: 2026 The Pitrenka team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Embeds the pictures into a target as Qt resources:
#   :/openmoji/color/<code>.svg and :/openmoji/black/<code>.svg for each OpenMoji code listed in
#   assets/openmoji/*.txt (one code a line, '#' starts a comment), from the drawings kept beside
#   the lists (scripts/refresh-openmoji.sh copies them from the pinned OpenMoji release);
#   :/own/<name>.svg for the project's own drawings in assets/svg.
set(PITRENKA_OPENMOJI_DIR "${CMAKE_SOURCE_DIR}/assets/openmoji")

function(pitrenka_add_pictures target)
  file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/openmoji/*.txt")
  # A code taken off a list must leave the resources too, before its drawing is deleted.
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lists})
  set(codes)
  foreach(list IN LISTS lists)
    file(STRINGS "${list}" lines ENCODING UTF-8)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "#.*" "" line "${line}")
      string(STRIP "${line}" line)
      if(line)
        list(APPEND codes "${line}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES codes)
  set(files)
  foreach(code IN LISTS codes)
    foreach(set color black)
      set(file "${PITRENKA_OPENMOJI_DIR}/${set}/${code}.svg")
      if(NOT EXISTS "${file}")
        message(FATAL_ERROR "OpenMoji drawing ${set}/${code}.svg is missing: run scripts/refresh-openmoji.sh")
      endif()
      list(APPEND files "${file}")
    endforeach()
  endforeach()
  foreach(file IN LISTS files)
    file(RELATIVE_PATH alias "${PITRENKA_OPENMOJI_DIR}" "${file}")
    set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
  endforeach()
  # zlib rather than rcc's default zstd: Qt Core's zlib is in memory anyway, zstd would be loaded
  # for the pictures alone.
  qt_add_resources(${target} "openmoji" PREFIX "/openmoji" OPTIONS --compress-algo zlib FILES ${files})

  file(GLOB own CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/svg/*.svg")
  if(own)
    qt_add_resources(${target} "own_pictures" PREFIX "/own" BASE "${CMAKE_SOURCE_DIR}/assets/svg" OPTIONS --compress-algo zlib FILES ${own})
  endif()
endfunction()
