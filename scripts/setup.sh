#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pitrenka team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by ./run and ./test: installs what a new Debian 12 machine lacks, only when it lacks it.
set -euo pipefail

PITRENKA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

debian_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6sql6-sqlite libgl-dev libxcb1-dev libxcb-xkb-dev
  fonts-liberation fonts-dejavu-core
  libespeak-ng-dev espeak-ng-data libpulse-dev libssl-dev libsndfile1-dev libsqlite3-dev
  xvfb xauth openbox x11-utils x11-xkb-utils xdotool
  reuse desktop-file-utils appstream lintian dpkg-dev file
  dbus at-spi2-core python3-pyatspi
  kdeedu-kvtml-data libkeduvocdocument-dev hunspell-hu libhunspell-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_debian_packages() {
  local missing=()
  for p in "${debian_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# configure BUILD_DIR CMAKE_ARGS...: the first time only; later builds in it are incremental.
configure() {
  local dir=$1; shift
  local launcher=()
  # ccache, where a developer has it, lets several checkouts of the project share their objects.
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Checkouts side by side share their objects when the base is their common folder.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PITRENKA_ROOT}"
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$PITRENKA_ROOT" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  fi
}

# configure_and_build BUILD_DIR CMAKE_ARGS...: everything that configuration builds.
configure_and_build() {
  configure "$@"
  cmake --build "$1" -j "$(nproc)"
}

# start_x_session: a private Xvfb display with openbox; sets DISPLAY and X_SESSION_PIDS.
X_SESSION_PIDS=()
start_x_session() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
    X_SESSION_PIDS+=($!)
    local i
    for i in $(seq 1 50); do
      DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    if ! DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      stop_x_session
      continue
    fi
    export DISPLAY=":$n"
    openbox --sm-disable >/dev/null 2>&1 &
    X_SESSION_PIDS+=($!)
    # A loaded machine may take seconds to start it; the wait ends as soon as it is there.
    for i in $(seq 1 200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      sleep 0.1
    done
    # The desktop tests would find no window manager to place, stack or close their windows.
    echo "setup: openbox did not announce itself as the window manager on $DISPLAY within 20 s" >&2
    stop_x_session
    unset DISPLAY
    return 1
  done
  echo "setup: could not start a private X display" >&2
  return 1
}

stop_x_session() {
  local pid
  for pid in "${X_SESSION_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${X_SESSION_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  X_SESSION_PIDS=()
}
