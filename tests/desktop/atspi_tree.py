#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a program's accessible tree from the accessibility bus, as a screen reader does.

Usage: atspi_tree.py PID WINDOW_TITLE
Prints one line per showing node of the window whose title is WINDOW_TITLE:
role <TAB> name <TAB> focusable (0/1) <TAB> description <TAB> text (of a node with a text
interface). Exits 77 when the bus or pyatspi is missing,
1 when the program or window is not found in time.
"""
import sys
import time

try:
    import pyatspi
except ImportError:
    sys.exit(77)


def find_window(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


def walk(node, depth=0):
    if depth > 40:
        return
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if states.contains(pyatspi.STATE_SHOWING):
            focusable = 1 if states.contains(pyatspi.STATE_FOCUSABLE) else 0
            name = (child.name or "").replace("\t", " ").replace("\n", " ")
            description = (child.description or "").replace("\t", " ").replace("\n", " ")
            text = ""
            try:
                text = child.queryText().getText(0, -1).replace("\t", " ").replace("\n", " ")
            except NotImplementedError:
                pass
            print(f"{child.getRoleName()}\t{name}\t{focusable}\t{description}\t{text}")
        walk(child, depth + 1)


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    deadline = time.monotonic() + 20
    window = None
    while window is None and time.monotonic() < deadline:
        try:
            window = find_window(pid, title)
        except Exception:
            window = None
        if window is None:
            time.sleep(0.2)
    if window is None:
        print(f"no window titled {title!r} of process {pid} on the accessibility bus", file=sys.stderr)
        sys.exit(1)
    walk(window)


if __name__ == "__main__":
    main()
