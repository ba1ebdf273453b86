#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pitrenka team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every tracked source file that has no SPDX header yet the project's copyright and
# licence; run after merging work that adds files, then check with `reuse lint`. Pictures,
# screenshots and documents are covered by .reuse/dep5 instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

copyright="The Pitrenka team"
year=2026
annotate() {
  local licence=$1 style=$2; shift 2
  [ $# -gt 0 ] || return 0
  reuse annotate --skip-existing --no-replace --copyright "$copyright" --year "$year" \
    --license "$licence" --style "$style" "$@" >/dev/null
}

mapfile -t files < <(git ls-files --cached --others --exclude-standard)
cpp=() hash=() xml=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  case "$f" in
    LICENSES/*|.reuse/*) ;;
    *.cpp|*.h) cpp+=("$f") ;;
    CMakeLists.txt|*/CMakeLists.txt|*.cmake|*.sh|run|test|.ci/run|.gitignore|*/.gitignore|*.supp|*.desktop|assets/openmoji/*.txt) hash+=("$f") ;;
    *.metainfo.xml.in) xml+=("$f") ;;
  esac
done
annotate GPL-3.0-or-later c "${cpp[@]}"
annotate GPL-3.0-or-later python "${hash[@]}"
# AppStream asks for metadata under a permissive licence.
annotate CC0-1.0 html "${xml[@]}"
reuse lint --quiet && echo "annotate-licences: reuse lint passes"
