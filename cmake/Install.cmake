# SPDX-FileCopyrightText: 2026 The Pitrenka team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` lays out and what `cpack -G DEB` packs: the program, its desktop entry,
# AppStream metainfo, hicolor icons, manual page, the news and Debian's copyright and changelog.
include(GNUInstallDirs)

# The release that the metainfo and NEWS announce for PROJECT_VERSION.
set(PITRENKA_RELEASE_DATE "2026-12-13")
# The program's icon: the same drawing as the window icon (shell/program_pictures.cpp).
set(PITRENKA_ICON_SOURCE "${CMAKE_SOURCE_DIR}/assets/openmoji/color/260E.svg")
set(PITRENKA_ICON_SIZES 16 22 24 32 48 64 128 256)

# Qt's project setup gives programs an $ORIGIN run path for bundled libraries; the installed
# program takes Qt from the system and needs none.
set_target_properties(pitrenka PROPERTIES INSTALL_RPATH "")
install(TARGETS pitrenka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, cmake --install --strip) also drops the compiler's .comment and the
# bare .note section, as Debian's dh_strip does.
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pitrenka\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

install(FILES data/${PITRENKA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Debian's shared-mime-info has no type for KVTML files (KDE's libraries bring one): ours lets the
# desktop entry's type name them wherever KDE is not installed.
install(FILES data/${PITRENKA_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${PITRENKA_APP_ID}.xml)
configure_file(data/${PITRENKA_APP_ID}.metainfo.xml.in ${PITRENKA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PITRENKA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PITRENKA_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PITRENKA_APP_ID}.svg)
qt_add_executable(pitrenka_render_icon tools/icons/render_icon.cpp)
target_link_libraries(pitrenka_render_icon PRIVATE Qt6::Svg Qt6::Gui)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_pngs)
foreach(size IN LISTS PITRENKA_ICON_SIZES)
  list(APPEND icon_pngs ${icon_dir}/${size}.png)
  install(FILES ${icon_dir}/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PITRENKA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND pitrenka_render_icon ${PITRENKA_ICON_SOURCE} ${icon_dir} ${PITRENKA_ICON_SIZES}
  DEPENDS pitrenka_render_icon ${PITRENKA_ICON_SOURCE}
  COMMENT "Rendering the program icon for the hicolor theme")
add_custom_target(pitrenka_icons ALL DEPENDS ${icon_pngs})

# Compressed as Debian keeps them: gzip -n leaves no time stamp, so the package is reproducible.
find_program(GZIP_PROGRAM gzip)
function(pitrenka_install_compressed source destination name)
  if(GZIP_PROGRAM)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/packed/${name})
    set(packed ${plain}.gz)
    add_custom_command(OUTPUT ${packed}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
      COMMAND ${GZIP_PROGRAM} -9nf ${plain}
      DEPENDS ${source} VERBATIM)
    add_custom_target(pitrenka_${name}_gz ALL DEPENDS ${packed})
    install(FILES ${packed} DESTINATION ${destination})
  else()
    install(FILES ${source} DESTINATION ${destination} RENAME ${name})
  endif()
endfunction()
configure_file(data/pitrenka.1.in pitrenka.1 @ONLY)
pitrenka_install_compressed(${CMAKE_CURRENT_BINARY_DIR}/pitrenka.1 ${CMAKE_INSTALL_MANDIR}/man1 pitrenka.1)
pitrenka_install_compressed(${CMAKE_SOURCE_DIR}/NEWS ${CMAKE_INSTALL_DOCDIR} NEWS)
configure_file(data/changelog.in changelog @ONLY)
pitrenka_install_compressed(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_INSTALL_DOCDIR} changelog)
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb: its library dependencies come from dpkg-shlibdeps; the fonts that the windows are
# set in are read at run time and named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pitrenka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pitrenka team")
set(CPACK_PACKAGE_CONTACT "The Pitrenka team <pitrenka@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drills of Hungarian as a foreign language: Lesson 1 and word lists")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Pitrenka is a desktop drill program for learners of Hungarian. It brings
the first lesson of a course book in five exercises: the definite article
(a or az) before nouns, yes/no questions about pictures answered in whole
sentences, the missing verb, antonyms, and naming pictures.
.
Word lists are drilled the same way: a KVTML vocabulary file as the KDE
Education programs write it, or a CSV or TSV file, asked in either
direction, one lesson or all, with the list's own recordings where it has
them.
.
Answers are typed on an English keyboard: its punctuation keys give the
accented letters, and the keys can be switched off where the keyboard
layout already types them. Words can be said aloud with eSpeak NG. A
record kept on the learner's own machine shows the progress of each
exercise and word list, lets a run practise the items missed before, and
schedules every item answered for spaced review (FSRS): the items due are
reviewed from the lesson menu.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pitrenka.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The learner's record needs Qt's SQLite driver, a plugin that shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, libqt6sql6-sqlite")
# "Say it aloud" opens the speech engine and the sound client at run time, which shlibdeps cannot
# see; without them the program runs and tells the learner why nothing is said. A sound server
# plays what the client sends. The program uses X11 whenever DISPLAY is set, so Qt's Wayland
# platform is only for sessions without XWayland.
# libcrypto hashes word lists where it is there; without it Qt's slower code gives the same digest.
# The editor checks Hungarian spelling with the Hungarian dictionary where it is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1, libpulse0, libssl3 | libssl3t64, libsndfile1, hunspell-hu")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pulseaudio | pipewire-pulse, qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PITRENKA_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/ReproducibleStaging.cmake)
include(CPack)
