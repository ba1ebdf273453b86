#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pitrenka team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an #include "folder/..." in src/ points up or sideways in the layer table of the
README's "## Layout": a folder includes its own files and those of the folders its row names."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent


def layer_table(readme):
    """The rows of the table, top first: (folder, what its 'may include' cell says)."""
    section = readme.split("\n## Layout\n", 1)[1].split("\n## ", 1)[0]
    rows = []
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        folder = re.fullmatch(r"`src/(\w+)`", cells[0]) if len(cells) == 3 else None
        if folder:
            rows.append((folder.group(1), cells[2]))
    return rows


def allowed_folders(rows):
    names = [folder for folder, _ in rows]
    allowed = {}
    for index, (folder, cell) in enumerate(rows):
        words = re.findall(r"\w+", cell)
        named = [w for w in words if w in names]
        may = {folder, *named}
        if "below" in words:
            # "everything below" counts from this row, "X and below" from the last folder named.
            start = names.index(named[-1]) if named else index
            may.update(names[start + 1:])
        allowed[folder] = may
    return allowed


def main():
    rows = layer_table((root / "README.md").read_text(encoding="utf-8"))
    if not rows:
        print("includes: no layer table under README.md's \"## Layout\"", file=sys.stderr)
        return 1
    allowed = allowed_folders(rows)
    faults = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h") or path.parent == root / "src":
            continue
        folder = path.relative_to(root / "src").parts[0]
        if folder not in allowed:
            faults.append(f"src/{folder} has no row in README.md's layer table")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = re.match(r'\s*#\s*include\s+"(\w+)/', line)
            if include and include.group(1) not in allowed[folder]:
                faults.append(f"{path.relative_to(root)}:{number}: {folder} may not include {include.group(1)}")
    for fault in sorted(set(faults)):
        print("includes: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
