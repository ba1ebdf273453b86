#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pitrenka team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a desktop test where there is an X display. Elsewhere it reports the test skipped (ctest's
# SKIP_RETURN_CODE), so that plain ctest without a display passes what it can run; where
# PITRENKA_REQUIRE_DESKTOP=1 is set (./test sets it) a test that cannot run fails instead.
if [ -z "${DISPLAY:-}" ]; then
  if [ "${PITRENKA_REQUIRE_DESKTOP:-}" = 1 ]; then
    echo "FAIL: $(basename "$1") cannot run: DISPLAY is not set; it needs an X display with a window manager"
    exit 1
  fi
  echo "skipped: $(basename "$1") needs an X display with a window manager (./test starts one)"
  exit 77
fi
exec "$@"
