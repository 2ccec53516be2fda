#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of every source file.

Usage: python3 scripts/spdx-header.py [--check] [FILE...]

Without files: every source file git tracks (C++ sources and headers, their CMake templates, CMake
files, Python and shell scripts, .ci/run). The line goes first, in the file's comment style, or
right after a "#!" line. --check changes nothing: it lists the files without the line and exits 1
when there are any. Data files, help pages and pictures are left alone (their readers take every
line as data).
"""

import os
import subprocess
import sys

LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
SLASHES = (".cpp", ".h", ".cpp.in", ".h.in")
HASHES = (".py", ".sh", ".cmake")
HASH_NAMES = ("CMakeLists.txt", "run")


def comment(path):
    """The comment leader of the file's language, or None when it is no source file."""
    name = os.path.basename(path)
    if name.endswith(SLASHES):
        return "//"
    if name.endswith(HASHES) or name in HASH_NAMES and (name != "run" or path.endswith(".ci/run")):
        return "#"
    return None


def tracked(top):
    out = subprocess.run(["git", "-C", top, "ls-files", "-z"], capture_output=True, check=True).stdout
    return [os.path.join(top, name) for name in out.decode().split("\0") if name]


def has_line(lines):
    # The line is at the top: first, or after a "#!" line.
    head = lines[:2] if lines and lines[0].startswith("#!") else lines[:1]
    return any(LICENCE in line for line in head)


def with_line(text, leader):
    lines = text.splitlines(keepends=True)
    if has_line(lines):
        return text
    at = 1 if lines and lines[0].startswith("#!") else 0
    lines.insert(at, "%s %s\n" % (leader, LICENCE))
    return "".join(lines)


def main(argv):
    check = "--check" in argv
    files = [a for a in argv if a != "--check"]
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if not files:
        files = tracked(top)
    missing = []
    for path in files:
        leader = comment(path)
        if leader is None or not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        new = with_line(text, leader)
        if new == text:
            continue
        missing.append(os.path.relpath(path, top))
        if not check:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(new)
    for name in missing:
        print(("no licence line: " if check else "added the licence line: ") + name)
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
