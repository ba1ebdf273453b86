#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pitrenka team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by ./test after scripts/setup.sh: checks of the source itself, quick enough to run first.

# check_includes: every #include "folder/..." in src/ points down the README's layer table.
check_includes() {
  echo "test: includes follow the layer table"
  python3 "$PITRENKA_ROOT/scripts/check_includes.py"
}

# check_build_without_xcb: the files that use libxcb compile where its headers are absent. The
# headers stay installed here, so the build sees stand-ins that stop the compiler on any include
# left unguarded; only those files are compiled, which is what the guard is about.
check_build_without_xcb() {
  echo "test: the program's X11 files compile without libxcb's headers"
  local build="$PITRENKA_ROOT/build-noxcb"
  local stand_ins="$build/absent-headers"
  local header
  mkdir -p "$stand_ins/xcb"
  for header in xcb xproto xkb xcbext; do
    echo "#error \"libxcb's headers are absent in this build: guard the include with PITRENKA_HAVE_XCB\"" \
      > "$stand_ins/xcb/$header.h"
  done
  local unguarded_headers
  unguarded_headers=$(cd "$PITRENKA_ROOT" && grep -rl --include='*.h' '#include <xcb/' src || true)
  if [ -n "$unguarded_headers" ]; then
    echo "test: libxcb is included by a header, which every user would then need: $unguarded_headers" >&2
    return 1
  fi
  configure "$build" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF -DPITRENKA_BUILD_TOUR=OFF \
    -DPITRENKA_WITH_XCB=OFF "-DCMAKE_CXX_FLAGS=-I$stand_ins"
  if grep -q PITRENKA_HAVE_XCB "$build/build.ninja"; then
    echo "test: the build without libxcb found it all the same" >&2
    return 1
  fi
  local objects=() file
  while IFS= read -r file; do
    objects+=("CMakeFiles/pitrenka_core.dir/$file.o")
  done < <(cd "$PITRENKA_ROOT" && grep -rl --include='*.cpp' '#include <xcb/' src)
  cmake --build "$build" --target "${objects[@]}"  >/dev/null \
    || { cmake --build "$build" --target "${objects[@]}" | tail -n 30; return 1; }
}
