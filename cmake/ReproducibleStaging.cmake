# SPDX-FileCopyrightText: 2026 The Pitrenka team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once the files to pack are staged: every file and folder gets the time of the last
# commit (or SOURCE_DATE_EPOCH where the builder sets one), so that two builds of one commit give
# the same .deb byte for byte.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_PITRENKA_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR epoch STREQUAL "")
    message(FATAL_ERROR "No SOURCE_DATE_EPOCH and no git history to take the package's time from")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
                        touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
