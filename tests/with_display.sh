#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pitrenka team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a desktop test where there is an X display; elsewhere reports it skipped (ctest's
# SKIP_RETURN_CODE), so that plain ctest without a display passes what it can run.
if [ -z "${DISPLAY:-}" ]; then
  echo "skipped: $(basename "$1") needs an X display with a window manager (./test starts one)"
  exit 77
fi
exec "$@"
