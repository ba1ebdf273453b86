# SPDX-FileCopyrightText: 2026 The Pitrenka team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A Release build is compiled and linked as Debian builds its own packages: dpkg-buildflags with
# every hardening feature (fortified functions, strong stack protector, read-only relocations bound
# at start, position-independent executable). The sanitizer build keeps its own flags. Without a
# -dbgsym package to put them in, debug symbols would only be stripped again, so none are made.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT PITRENKA_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(debian_${kind} UNIX_COMMAND "${debian_${kind}}")
  endforeach()
  list(REMOVE_ITEM debian_CXXFLAGS -g)
  add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
  add_link_options(${debian_LDFLAGS})
  message(STATUS "Release build with Debian's flags: ${debian_CPPFLAGS};${debian_CXXFLAGS};${debian_LDFLAGS}")
endif()
