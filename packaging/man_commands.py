#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the help2man include of kirvos-cli(1): one subsection per command with its options, read
from the program's own `kirvos-cli --help` (the command table) and `kirvos-cli help COMMAND`, so the
manual page lists every command the program has and the options it takes.

Usage: man_commands.py KIRVOS_CLI OUT
"""

import re
import subprocess
import sys

# A line of the command table: two spaces, the command's name, its arguments.
COMMAND_LINE = re.compile(r"^  ([a-z][a-z0-9-]*)(?: |$)")
# An option's first line: two spaces, the option with its argument, two or more spaces, the text.
OPTION_LINE = re.compile(r"^  (-\S.*?)(?: {2,}(\S.*))?$")


def run(*arguments):
    done = subprocess.run(arguments, capture_output=True, text=True, check=True)
    return done.stdout


def commands(help_text):
    """The command names of the program's help, in its order; `help` itself is left out."""
    names, inside = [], False
    for line in help_text.splitlines():
        if line.endswith(":") and not line.startswith(" "):
            inside = line == "Commands:"
            continue
        match = COMMAND_LINE.match(line) if inside else None
        if match and match.group(1) != "help":
            names.append(match.group(1))
    return names


def roff(text):
    """Text as roff: backslashes and hyphens escaped, no control character at a line's start."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def command_section(name, help_text):
    """The subsection of one command: its usage, its paragraphs and its options as tagged paragraphs."""
    out = []
    option = None  # [tag, text lines] of the option being read
    for line in help_text.splitlines() + [""]:
        match = OPTION_LINE.match(line)
        if option and line.startswith("    ") and not match:
            option[1].append(line.strip())
            continue
        if option:
            out += [".TP", "\\fB%s\\fR" % roff(option[0]), roff(" ".join(option[1]))]
            option = None
        if match:
            option = [match.group(1), [match.group(2)] if match.group(2) else []]
        elif line.startswith("Usage: "):
            out += ['.SS "%s"' % roff(line[len("Usage: "):]).replace('"', '\\(dq')]
        elif not line.strip():
            if out and out[-1] != ".PP":
                out.append(".PP")
        elif line == "Options:":
            continue
        else:
            out.append(roff(line.strip()))
    while out and out[-1] == ".PP":
        out.pop()
    if not out:
        raise SystemExit("man_commands.py: no help text for command '%s'" % name)
    return out


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    program, target = argv
    names = commands(run(program, "--help"))
    if not names:
        raise SystemExit("man_commands.py: %s --help lists no commands" % program)
    lines = ["[COMMANDS IN DETAIL]"]
    for name in names:
        lines += command_section(name, run(program, "help", name))
    lines += ["[SEE ALSO]", ".BR kirvos (1)"]
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
