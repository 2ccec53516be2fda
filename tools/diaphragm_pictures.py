#!/usr/bin/env python3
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
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_files import data_dir  # noqa: E402

SCALE = 4
W, H = 360, 250

WHITE = (255, 255, 255)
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


class Picture:
    """An RGB picture drawn in output pixels and stored SCALE times larger."""

    def __init__(self):
        self.w, self.h = W * SCALE, H * SCALE
        self.px = [[WHITE] * self.w for _ in range(self.h)]

    def polygon(self, pts, colour):
        """Fills a polygon given in output pixels (even-odd rule)."""
        p = [(x * SCALE, y * SCALE) for x, y in pts]
        ys = [y for _, y in p]
        for y in range(max(int(min(ys)), 0), min(int(math.ceil(max(ys))), self.h - 1) + 1):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(p, p[1:] + p[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            row = self.px[y]
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(int(math.ceil(a - 0.5)), 0), min(int(math.floor(b - 0.5)), self.w - 1) + 1):
                    row[x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def line(self, x0, y0, x1, y1, colour, width=1.5):
        length = math.hypot(x1 - x0, y1 - y0)
        if length == 0:
            return
        nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        for cx, cy in ((x0, y0), (x1, y1)):
            self.polygon([(cx + width / 2 * math.cos(k * math.pi / 6), cy + width / 2 * math.sin(k * math.pi / 6))
                          for k in range(12)], colour)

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

    def bmp(self):
        """Averages SCALE x SCALE blocks into a bottom-up 24-bit BMP file's bytes."""
        row = (3 * W + 3) & ~3
        out = bytearray()
        block = SCALE * SCALE
        for y in range(H - 1, -1, -1):
            rows = self.px[y * SCALE:(y + 1) * SCALE]
            line = bytearray()
            for x in range(W):
                r = g = b = 0
                for src in rows:
                    for c in src[x * SCALE:(x + 1) * SCALE]:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                line += bytes((b // block, g // block, r // block))
            out += line + b"\0" * (row - 3 * W)
        return (b"BM" + struct.pack("<IHHI", 54 + len(out), 0, 0, 54)
                + struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(out), 2835, 2835, 0, 0) + bytes(out))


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
    pictures = {"plateforce%d.bmp" % a: plan(a).bmp() for a in (1, 2)}
    folder = data_dir()
    if "--check" in argv:
        stale = [name for name, data in pictures.items()
                 if not os.path.exists(os.path.join(folder, name))
                 or open(os.path.join(folder, name), "rb").read() != data]
        for name in stale:
            print("differs: " + name)
        return 1 if stale else 0
    for name, data in pictures.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
