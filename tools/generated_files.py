# SPDX-License-Identifier: GPL-3.0-or-later
"""Writing or checking the data files a generator in tools/ produces (shared by the generators)."""

import os


def data_dir():
    """The repository's data/ folder."""
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data")


def write_or_check(files, argv, folder=None):
    """files: name -> text (written UTF-8 with LF line ends) or bytes (written as they are), in folder
    (data/ unless given). With --check in argv, lists the shipped files that differ and returns 1 when
    any does; otherwise writes them all, making the folder when needed, and returns 0."""
    folder = folder or data_dir()
    if "--check" in argv:
        stale = []
        for name, content in files.items():
            path = os.path.join(folder, name)
            if not os.path.exists(path) or _read(path, content) != content:
                stale.append(name)
                print("differs: " + name)
        return 1 if stale else 0
    os.makedirs(folder, exist_ok=True)
    for name, content in files.items():
        path = os.path.join(folder, name)
        if isinstance(content, bytes):
            with open(path, "wb") as f:
                f.write(content)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(content)
    return 0


def _read(path, like):
    """The file's content in the form of like: bytes or text."""
    if isinstance(like, bytes):
        with open(path, "rb") as f:
            return f.read()
    with open(path, encoding="utf-8") as f:
        return f.read()
