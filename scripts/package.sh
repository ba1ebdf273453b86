#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pitrenka team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by ./test after scripts/setup.sh: the licence and desktop metadata checks, and the
# Debian package built from a Release build twice (the two must be the same byte for byte), linted,
# unpacked and started on the X session.

PITRENKA_APP_ID=org.pitrenka.Pitrenka

check_licences_and_desktop_entry() {
  echo "test: reuse lint"
  (cd "$PITRENKA_ROOT" && reuse lint --quiet) || { (cd "$PITRENKA_ROOT" && reuse lint | tail -n 30); return 1; }
  echo "test: desktop-file-validate"
  desktop-file-validate "$PITRENKA_ROOT/data/$PITRENKA_APP_ID.desktop"
}

# check_mime_types ROOT: the MIME types of the unpacked package, refreshed as apt's trigger would
# refresh them, on a copy: any line from update-mime-database is a rule it dropped, and the KVTML
# content rule (a root element "kvtml" in no namespace) must reach the cache.
check_mime_types() {
  echo "test: update-mime-database on the installed MIME types"
  local share
  share=$(mktemp -d)
  cp -r "$1/usr/share/mime" "$share/mime"
  local said
  said=$(XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" update-mime-database "$share/mime" 2>&1) || said+=" (exit $?)"
  if [ -n "$said" ]; then
    echo "package: update-mime-database: $said" >&2
    rm -rf "$share"
    return 1
  fi
  if ! grep -qx ' kvtml application/x-kvtml' "$share/mime/XMLnamespaces"; then
    echo "package: the KVTML root element rule is not in the MIME cache" >&2
    rm -rf "$share"
    return 1
  fi
  rm -rf "$share"
}

# build_and_check_package: needs the X session of start_x_session for its last step.
build_and_check_package() {
  local build="$PITRENKA_ROOT/build-package"
  echo "test: Release build of the program alone, and its Debian package"
  configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPITRENKA_BUILD_TOUR=OFF >/dev/null
  echo "test: appstreamcli validate --no-net"
  appstreamcli validate --no-net --explain "$build/$PITRENKA_APP_ID.metainfo.xml" >/dev/null \
    || { appstreamcli validate --no-net "$build/$PITRENKA_APP_ID.metainfo.xml"; return 1; }
  rm -f "$build"/pitrenka_*.deb
  (cd "$build" && cpack -G DEB >/dev/null 2>&1) || { echo "package: cpack failed" >&2; return 1; }
  local deb
  deb=$(ls "$build"/pitrenka_*.deb)
  echo "test: the package again, the same byte for byte"
  local first="$build/first-$(basename "$deb")"
  mv "$deb" "$first"
  sleep 1 # a time taken from the clock would differ now
  (cd "$build" && cpack -G DEB >/dev/null 2>&1) || { echo "package: cpack failed" >&2; return 1; }
  if ! cmp -s "$first" "$deb"; then
    echo "package: two builds of one commit differ" >&2
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$deb") >&2 || true
    rm -f "$first"
    return 1
  fi
  rm -f "$first"
  echo "test: lintian --info --pedantic $(basename "$deb")"
  lintian --fail-on error,warning --info --pedantic "$deb"

  local root
  root=$(mktemp -d)
  dpkg -x "$deb" "$root"
  local version expected
  version=$("$root/usr/bin/pitrenka" --version)
  expected="pitrenka $(dpkg-deb -f "$deb" Version)"
  [ "$version" = "$expected" ] || { echo "package: '$version', not '$expected'" >&2; return 1; }

  check_mime_types "$root" || { rm -rf "$root"; return 1; }

  echo "test: the unpacked program shows its splash"
  "$root/usr/bin/pitrenka" >"$root/pitrenka.log" 2>&1 &
  local pid=$! shown="" window=""
  local i
  for i in $(seq 1 100); do
    if window=$(xdotool search --name "About Pitrenka!" 2>/dev/null); then shown=yes; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  # Docks and task bars find the desktop entry of a window by its class.
  local class wm_class
  class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$PITRENKA_APP_ID.desktop")
  wm_class=$(xprop -id "$(echo "$window" | head -n 1)" WM_CLASS 2>/dev/null || true)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -n "$shown" ] && [[ "$wm_class" != *"\"$class\""* ]]; then
    echo "package: the window's $wm_class, not the entry's StartupWMClass=$class" >&2
    rm -rf "$root"
    return 1
  fi
  if [ -z "$shown" ]; then
    echo "package: the unpacked program showed no splash" >&2
    cat "$root/pitrenka.log" >&2
    rm -rf "$root"
    return 1
  fi
  rm -rf "$root"
  echo "test: package $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) passes"
}
