#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the diaphragm window's pictures of the two sheeting arrangements, as 24-bit BMP files in data/.

Run by hand from the repository root (Python 3, standard library only):

    python3 tools/diaphragm_pictures.py           # writes plateforce1.bmp and plateforce2.bmp
    python3 tools/diaphragm_pictures.py --check   # lists the shipped pictures that differ (exit 1)

Both show the building in plan, its length L across the picture and its width B down it, with the
horizontal line loads W1 (acting on the long side, distributed along L) and W2 (on the short side,
distributed along B). plateforce1.bmp: the sheeting lies on the main girders and is fastened to
them only, its ribs running along L. plateforce2.bmp: the sheeting lies on purlins that run along L
between the main girders and is fastened to the purlins only, its ribs running along B. Shapes are
drawn at four times the size and averaged down, so edges are smooth.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import supersampled_picture  # noqa: E402
from generated_files import write_or_check  # noqa: E402

W, H = 360, 250

INK = (43, 63, 85)
SHEET = (214, 229, 243)
RIB = (150, 180, 210)
GIRDER = (60, 75, 95)
PURLIN = (105, 128, 156)
LOAD = (200, 69, 59)

# Building plan in output pixels: length L along x, width B along y.
X0, X1, Y0, Y1 = 80.0, 290.0, 58.0, 186.0

# Stroke glyphs on a 4 x 6 grid (y downward), one list of polylines each.
GLYPHS = {
    "B": [[(0, 0), (0, 6)], [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)],
          [(3, 3), (4, 4), (4, 5), (3, 6), (0, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "W": [[(0, 0), (1, 6), (2, 2), (3, 6), (4, 0)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
}


class Picture(supersampled_picture.Picture):
    def __init__(self):
        super().__init__(W, H)

    def arrow(self, x0, y0, x1, y1, colour=LOAD):
        """A load arrow from (x0, y0) with its head at (x1, y1)."""
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        self.line(x0, y0, x1 - 6 * ux, y1 - 6 * uy, colour, 1.6)
        self.polygon([(x1, y1), (x1 - 8 * ux - 4 * uy, y1 - 8 * uy + 4 * ux),
                      (x1 - 8 * ux + 4 * uy, y1 - 8 * uy - 4 * ux)], colour)

    def text(self, x, y, letters, colour=INK, size=14.0):
        """Stroke letters with their top left corner at (x, y), size pixels high."""
        unit = size / 6.0
        for letter in letters:
            for stroke in GLYPHS[letter]:
                for (ax, ay), (bx, by) in zip(stroke, stroke[1:]):
                    self.line(x + ax * unit, y + ay * unit, x + bx * unit, y + by * unit, colour, 1.9)
            x += 6 * unit


def dimension(pic, x0, y0, x1, y1, label, lx, ly):
    """A dimension line with end ticks and its letter."""
    pic.line(x0, y0, x1, y1, INK, 1.0)
    if y0 == y1:
        for x in (x0, x1):
            pic.line(x, y0 - 6, x, y0 + 6, INK, 1.0)
    else:
        for y in (y0, y1):
            pic.line(x0 - 6, y, x0 + 6, y, INK, 1.0)
    pic.text(lx, ly, label)


def plan(arrangement):
    pic = Picture()
    pic.rect(X0, Y0, X1, Y1, SHEET)
    girders = [X0 + (X1 - X0) * i / 4 for i in range(5)]
    if arrangement == 1:
        # Ribs along L, the sheets spanning from girder to girder.
        y = Y0 + 5
        while y < Y1 - 2:
            pic.line(X0, y, X1, y, RIB, 1.2)
            y += 8
        for x in girders:
            pic.line(x, Y0 - 4, x, Y1 + 4, GIRDER, 4.0)
    else:
        # Ribs along B, the sheets spanning from purlin to purlin; the purlins rest on the girders.
        x = X0 + 5
        while x < X1 - 2:
            pic.line(x, Y0, x, Y1, RIB, 1.2)
            x += 8
        for x in girders[::2]:
            pic.line(x, Y0 - 4, x, Y1 + 4, PURLIN, 2.0)
        for i in range(5):
            y = Y0 + (Y1 - Y0) * i / 4
            pic.line(X0 - 4, y, X1 + 4, y, GIRDER, 3.5)
    pic.line(X0, Y0, X1, Y0, INK, 1.0)
    pic.line(X0, Y1, X1, Y1, INK, 1.0)
    pic.line(X0, Y0, X0, Y1, INK, 1.0)
    pic.line(X1, Y0, X1, Y1, INK, 1.0)

    # W1 on the long side, distributed along L; W2 on the short side, distributed along B.
    pic.line(X0, 20, X1, 20, LOAD, 1.4)
    for i in range(9):
        x = X0 + (X1 - X0) * i / 8
        pic.arrow(x, 20, x, Y0 - 7)
    pic.text(X1 + 14, 14, "W1", LOAD)
    pic.line(30, Y0, 30, Y1, LOAD, 1.4)
    for i in range(6):
        y = Y0 + (Y1 - Y0) * i / 5
        pic.arrow(30, y, X0 - 7, y)
    pic.text(14, Y1 + 12, "W2", LOAD)

    dimension(pic, X0, 218, X1, 218, "L", (X0 + X1) / 2 - 5, 224)
    dimension(pic, 318, Y0, 318, Y1, "B", 330, (Y0 + Y1) / 2 - 7)
    return pic


def main(argv):
    return write_or_check({"plateforce%d.bmp" % a: plan(a).bmp() for a in (1, 2)}, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
