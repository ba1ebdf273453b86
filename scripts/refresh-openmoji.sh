#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pitrenka team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Refreshes the OpenMoji drawings kept in assets/openmoji from the npm package pinned in
# assets/package.json and assets/package-lock.json: the colour and the outline drawing of every
# code listed in assets/openmoji/*.txt, nothing else. A maintainer runs it after changing the pin
# or a list; building and testing use the committed drawings and need no network.
#   scripts/refresh-openmoji.sh              install the pinned package into a temporary folder
#   scripts/refresh-openmoji.sh PACKAGE_DIR  take the drawings from an unpacked openmoji package
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target="$root/assets/openmoji"

if [ $# -ge 1 ]; then
  package=$(cd "$1" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$root/assets/package.json" "$root/assets/package-lock.json" "$work/"
  (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  package="$work/node_modules/openmoji"
fi
version=$(sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$package/package.json" | head -n1)

# One code a line, '#' starts a comment: the same reading as cmake/Pictures.cmake.
mapfile -t codes < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$target"/*.txt | grep -v '^$' | sort -u)

for set in color black; do
  rm -rf "$target/$set"
  mkdir -p "$target/$set"
  for code in "${codes[@]}"; do
    source="$package/$set/svg/$code.svg"
    [ -f "$source" ] || { echo "refresh-openmoji: $code is not in OpenMoji $version" >&2; exit 1; }
    cp "$source" "$target/$set/$code.svg"
  done
done
cp "$package/LICENSE.txt" "$root/LICENSES/CC-BY-SA-4.0.txt"
echo "$version" > "$target/VERSION"
echo "refresh-openmoji: ${#codes[@]} drawings of OpenMoji $version in each of color/ and black/"
