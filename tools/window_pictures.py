#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the pictures the windows show beside their inputs as SVG files in src/ui/pictures/.

Run by hand from the repository root (Python 3, standard library only), then run
tools/ui_icons.py, which lists these files in the resource file:

    python3 tools/window_pictures.py           # writes the files
    python3 tools/window_pictures.py --check   # lists the files that differ from what it would write

kuormakuva0.svg: a surface load from X1 over the loaded length X2 (the second grid row holds a
length, not an end), Q1 at its start and Q2 at its end, measured from a support.
kuormakuva1.svg: a point load F at X1 from a support, on its bearing plate.
tuntematon.svg: the picture of a fastener that has none of its own.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_files import write_or_check  # noqa: E402
from ui_icons import BLUE, GREY, INK, LIGHT, PAPER, RED, path, svg, thin, triangle  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURE_DIR = os.path.join(ROOT, "src", "ui", "pictures")

LOAD_FILL = "#f4cdc9"
FONT = 'font-family="DejaVu Sans, Verdana, sans-serif" font-size="11" fill="%s"' % INK

W, H = 140, 110
BEAM_Y = 74
SUPPORT_X = 22
DIM_Y = 96


def text(x, y, s, anchor="middle", style="italic"):
    return '  <text x="%g" y="%g" text-anchor="%s" font-style="%s" %s>%s</text>\n' % (x, y, anchor, style, FONT, s)


def beam_with_support():
    return path("M6 %d H134" % BEAM_Y, stroke=thin(INK, 2.5)) + triangle(SUPPORT_X, BEAM_Y + 1.5, 5, BLUE)


def arrow(x, y_top, y_tip, width=1.2):
    return (path("M%g %g V%g" % (x, y_top, y_tip - 4), stroke=thin(RED, width))
            + path("M%g %g L%g %g L%g %g Z" % (x - 2.5, y_tip - 5, x, y_tip, x + 2.5, y_tip - 5), fill=RED,
                   stroke=thin(RED, 0.8)))


def dimension(x0, x1, label):
    """A dimension line below the beam from x0 to x1 with its label above the line."""
    return (path("M%g %d H%g" % (x0, DIM_Y, x1), stroke=thin(INK, 0.8))
            + path("M%g %d V%d M%g %d V%d" % (x0, DIM_Y - 5, DIM_Y + 4, x1, DIM_Y - 5, DIM_Y + 4),
                   stroke=thin(INK, 0.8))
            + path("M%g %d L%g %d M%g %d L%g %d" % (x0 - 2, DIM_Y + 2, x0 + 2, DIM_Y - 2, x1 - 2, DIM_Y + 2,
                                                     x1 + 2, DIM_Y - 2), stroke=thin(INK, 0.8))
            + text((x0 + x1) / 2.0, DIM_Y - 3, label))


def surface_load():
    x0, x1 = 58, 126
    y0, y1 = 50, 28  # tops at Q1 and Q2
    body = path("M%d %d L%d %d L%d %d L%d %d Z" % (x0, BEAM_Y - 2, x0, y0, x1, y1, x1, BEAM_Y - 2), fill=LOAD_FILL,
                stroke=thin(RED, 1.2))
    for i in range(5):
        x = x0 + (x1 - x0) * i / 4.0
        top = y0 + (y1 - y0) * i / 4.0
        body += arrow(x, top, BEAM_Y - 2)
    body += beam_with_support()
    body += text(x0 - 3, y0 + 4, "Q1", "end") + text(x1 - 3, y1 - 4, "Q2", "end")
    body += dimension(SUPPORT_X, x0, "X1") + dimension(x0, x1, "X2")
    return svg(body, W, H)


def point_load():
    x = 84
    body = beam_with_support()
    body += path("M%d %d H%d V%d H%d Z" % (x - 10, BEAM_Y - 6, x + 10, BEAM_Y - 2, x - 10), fill=GREY,
                 stroke=thin(INK, 0.8))
    body += arrow(x, 16, BEAM_Y - 7, 2.0)
    body += text(x + 7, 30, "F", "start")
    body += dimension(SUPPORT_X, x, "X1")
    return svg(body, W, H)


def unknown_fastener():
    body = '  <rect x="4" y="4" width="112" height="112" rx="10" fill="%s" %s/>\n' % (PAPER, thin(GREY, 3))
    # A screw drawn faintly behind the question mark.
    body += path("M44 22 H76 V32 H44 Z", fill=LIGHT, stroke=thin(GREY, 2))
    body += path("M54 32 H66 V88 L60 100 L54 88 Z", fill=LIGHT, stroke=thin(GREY, 2))
    body += path("M54 42 L66 48 M54 54 L66 60 M54 66 L66 72 M54 78 L66 84", stroke=thin(GREY, 2))
    body += path("M44 46 C44 32, 76 30, 76 48 C76 60, 60 60, 60 74 V78", stroke=thin(BLUE, 9))
    body += '  <circle cx="60" cy="94" r="6" fill="%s"/>\n' % BLUE
    return svg(body, 120, 120)


PICTURES = {
    "kuormakuva0": surface_load(),
    "kuormakuva1": point_load(),
    "tuntematon": unknown_fastener(),
}


def main(argv):
    return write_or_check({name + ".svg": body for name, body in PICTURES.items()}, argv, PICTURE_DIR)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
