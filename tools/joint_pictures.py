#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the pictures of the support piece and joint dialogs as SVG files in src/ui/pictures/.

Run by hand from the repository root (Python 3, standard library only), then run
tools/ui_icons.py, which lists these files in the resource file:

    python3 tools/joint_pictures.py           # writes the files
    python3 tools/joint_pictures.py --check   # lists the files that differ from what it would write

Every picture is a side view of the sheeting on a 240 x 120 grid: the sheets as thick lines (the
sheet on the left dark, the sheet on the right blue, drawn a little higher where they overlap), the
supports as triangles, and the joint parameters P1, P2, P3 as dimension lines named as the dialog's
fields are. tukijatkos0..6 are the support joint types (types 7 and 8 are drawn by 2 and 3, whose
dimensions carry no unit), aukkojatkos0..3 the span joint types, tukipala0..2 the support pieces.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_files import write_or_check  # noqa: E402
from ui_icons import svg  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURE_DIR = os.path.join(ROOT, "src", "ui", "pictures")

INK = "#2b3f55"
BLUE = "#2f7fc1"
AMBER = "#d98c1f"
DIM = "#5b6b7c"
SUPPORT = "#cfe2f3"

WIDTH, HEIGHT = 240, 120
SHEET_Y = 58      # the sheet's line
UPPER_Y = 52      # the upper sheet where two overlap
SUPPORT_TIP = 62  # supports stand just under the sheet
DIM_Y = 96        # dimension lines below the supports
DIM_Y_HIGH = 24   # dimension lines above the sheet


def line(x0, y0, x1, y1, colour, width):
    return ('  <path d="M%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="butt"/>\n'
            % (x0, y0, x1, y1, colour, width))


def sheet(x0, x1, y=SHEET_Y, colour=INK):
    return line(x0, y, x1, y, colour, 4)


def support(x):
    return ('  <path d="M%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="1.2" '
            'stroke-linejoin="round"/>\n' % (x, SUPPORT_TIP, x - 9, SUPPORT_TIP + 15, x + 9, SUPPORT_TIP + 15,
                                             SUPPORT, INK)
            + line(x - 13, SUPPORT_TIP + 16, x + 13, SUPPORT_TIP + 16, INK, 1.5))


def text(x, y, value, anchor="middle", size=12, colour=INK):
    return ('  <text x="%g" y="%g" font-family="DejaVu Sans, Verdana, sans-serif" font-size="%d" '
            'text-anchor="%s" fill="%s">%s</text>\n' % (x, y, size, anchor, colour, value))


def dimension(x0, x1, y, label, reach_to):
    """A dimension line from x0 to x1 at height y with ticks, extension lines up (or down) to the
    height reach_to, and its label above the line."""
    out = line(x0, y, x1, y, DIM, 1)
    for x in (x0, x1):
        out += line(x, min(y, reach_to) - 2, x, max(y, reach_to) + 2, DIM, 0.8)
        out += line(x - 3, y + 3, x + 3, y - 3, DIM, 1.2)
    out += text((x0 + x1) / 2, y - 4, label, size=11, colour=DIM)
    return out


def centre_mark(x):
    """A dashed line marking a joint's centre."""
    return ('  <path d="M%g %g L%g %g" fill="none" stroke="%s" stroke-width="0.8" stroke-dasharray="3,2"/>\n'
            % (x, UPPER_Y - 16, x, SHEET_Y + 8, AMBER))


PICTURES = {}

# ---- Support joints: the support at x = 120, spans reaching out to either side. ----
V = 120


def support_scene(body):
    return svg(support(V) + body, WIDTH, HEIGHT)


PICTURES["tukijatkos0"] = support_scene(sheet(8, 232))

# 1: overlap over the support, P1 long, centred on the support.
PICTURES["tukijatkos1"] = support_scene(
    sheet(8, V + 30) + sheet(V - 30, 232, UPPER_Y, BLUE) + dimension(V - 30, V + 30, DIM_Y_HIGH, "P1", UPPER_Y))

# 2 (and 7): overlap reaching P1 into the left span, a little past the support on the right.
PICTURES["tukijatkos2"] = support_scene(
    sheet(8, V + 12) + sheet(V - 70, 232, UPPER_Y, BLUE) + dimension(V - 70, V, DIM_Y_HIGH, "P1", UPPER_Y))

# 3 (and 8): mirrored into the right span.
PICTURES["tukijatkos3"] = support_scene(
    sheet(8, V + 70) + sheet(V - 12, 232, UPPER_Y, BLUE) + dimension(V, V + 70, DIM_Y_HIGH, "P1", UPPER_Y))

# 4: into both spans, P1 to the left and P2 to the right.
PICTURES["tukijatkos4"] = support_scene(
    sheet(8, V + 55) + sheet(V - 70, 232, UPPER_Y, BLUE)
    + dimension(V - 70, V, DIM_Y_HIGH, "P1", UPPER_Y) + dimension(V, V + 55, DIM_Y_HIGH, "P2", UPPER_Y))

# 5: to both sides in millimetres, P1 left and P2 right of the support.
PICTURES["tukijatkos5"] = support_scene(
    sheet(8, V + 45) + sheet(V - 60, 232, UPPER_Y, BLUE)
    + dimension(V - 60, V, DIM_Y_HIGH, "P1", UPPER_Y) + dimension(V, V + 45, DIM_Y_HIGH, "P2", UPPER_Y))

# 6: the sheets stop P2 apart over the support; a joint plate P1 long bridges them.
PICTURES["tukijatkos6"] = support_scene(
    sheet(8, V - 6) + sheet(V + 6, 232, SHEET_Y, BLUE) + sheet(V - 50, V + 50, UPPER_Y - 1, AMBER)
    + dimension(V - 50, V + 50, DIM_Y_HIGH, "P1", UPPER_Y - 1)
    + line(V - 6, SHEET_Y + 6, V - 6, DIM_Y - 2, DIM, 0.8) + line(V + 6, SHEET_Y + 6, V + 6, DIM_Y - 2, DIM, 0.8)
    + line(V - 22, DIM_Y - 8, V - 6, DIM_Y - 8, DIM, 1) + line(V + 6, DIM_Y - 8, V + 22, DIM_Y - 8, DIM, 1)
    + line(V - 9, DIM_Y - 5, V - 3, DIM_Y - 11, DIM, 1.2) + line(V + 3, DIM_Y - 5, V + 9, DIM_Y - 11, DIM, 1.2)
    + text(V + 26, DIM_Y - 4, "P2", anchor="start", size=11, colour=DIM))

# ---- Span joints: the span between supports a (x = 20) and b (x = 220). ----
A, B = 20, 220


def span_scene(body):
    return svg(support(A) + support(B) + body, WIDTH, HEIGHT)


def span_joint(centre, width, first_colour, second_colour):
    """The sheet ending and the next beginning in a joint of the given width about centre."""
    return (sheet(4, centre + width / 2, SHEET_Y, first_colour)
            + sheet(centre - width / 2, 236, UPPER_Y, second_colour) + centre_mark(centre))


PICTURES["aukkojatkos0"] = span_scene(sheet(4, 236))

# 1: a joint P2 wide, its centre P1 from the right support.
PICTURES["aukkojatkos1"] = span_scene(
    span_joint(150, 24, INK, BLUE)
    + dimension(150, B, DIM_Y, "P1", SHEET_Y) + dimension(138, 162, DIM_Y_HIGH, "P2", UPPER_Y))

# 2: a joint P2 wide, its centre P1 from the left support.
PICTURES["aukkojatkos2"] = span_scene(
    span_joint(90, 24, INK, BLUE)
    + dimension(A, 90, DIM_Y, "P1", SHEET_Y) + dimension(78, 102, DIM_Y_HIGH, "P2", UPPER_Y))

# 3: two joints P3 wide, P1 from the left and P2 from the right support; a short sheet between them.
PICTURES["aukkojatkos3"] = span_scene(
    sheet(4, 82) + sheet(58, 182, UPPER_Y, BLUE) + sheet(158, 236, SHEET_Y, INK)
    + centre_mark(70) + centre_mark(170)
    + dimension(A, 70, DIM_Y, "P1", SHEET_Y) + dimension(170, B, DIM_Y, "P2", SHEET_Y)
    + dimension(58, 82, DIM_Y_HIGH, "P3", UPPER_Y) + dimension(158, 182, DIM_Y_HIGH, "P3", UPPER_Y))

# ---- Support pieces: a second piece of sheet laid over the support. ----
PICTURES["tukipala0"] = support_scene(sheet(8, 232))

PICTURES["tukipala1"] = support_scene(sheet(8, 232) + sheet(V - 24, V + 24, UPPER_Y, AMBER))

PICTURES["tukipala2"] = support_scene(
    sheet(8, 232) + sheet(V - 80, V + 80, UPPER_Y, AMBER) + dimension(V - 80, V + 80, DIM_Y_HIGH, "L", UPPER_Y))


def main(argv):
    return write_or_check({name + ".svg": body for name, body in PICTURES.items()}, argv, PICTURE_DIR)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
