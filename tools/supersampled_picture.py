# SPDX-License-Identifier: GPL-3.0-or-later
"""An RGB picture for the BMP files the generators write: shapes are drawn in output pixels at SCALE
times the size and averaged down when the file is made, so edges are smooth. Standard library only."""

import math
import struct

SCALE = 4  # supersampling factor

WHITE = (255, 255, 255)


class Picture:
    """An RGB picture drawn in output pixels and stored SCALE times larger."""

    def __init__(self, w, h, background=WHITE):
        self.w, self.h = w, h
        self.W, self.H = w * SCALE, h * SCALE
        self.px = [[background] * self.W for _ in range(self.H)]

    def vertical_gradient(self, top, bottom):
        for y in range(self.H):
            t = y / (self.H - 1)
            c = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
            self.px[y] = [c] * self.W

    def polygon(self, pts, colour):
        """Fills a polygon given in output pixels (even-odd rule)."""
        p = [(x * SCALE, y * SCALE) for x, y in pts]
        ys = [y for _, y in p]
        y0, y1 = max(int(min(ys)), 0), min(int(math.ceil(max(ys))), self.H - 1)
        n = len(p)
        for y in range(y0, y1 + 1):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (xa, ya), (xb, yb) = p[i], p[(i + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            row = self.px[y]
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(int(math.ceil(a - 0.5)), 0), min(int(math.floor(b - 0.5)), self.W - 1) + 1):
                    row[x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def disc(self, cx, cy, r, colour, steps=24):
        self.polygon([(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
                      for i in range(steps)], colour)

    def line(self, x0, y0, x1, y1, colour, width=1.5):
        """A stroke of the given width with round ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            return
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        self.disc(x0, y0, width / 2, colour, 12)
        self.disc(x1, y1, width / 2, colour, 12)

    def polyline(self, pts, colour, width=1.5):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], colour, width)

    def bmp(self):
        """Averages SCALE x SCALE blocks into a bottom-up 24-bit BMP file's bytes."""
        row = (3 * self.w + 3) & ~3
        out = bytearray()
        block = SCALE * SCALE
        for y in range(self.h - 1, -1, -1):
            rows = self.px[y * SCALE:(y + 1) * SCALE]
            line = bytearray()
            for x in range(self.w):
                r = g = b = 0
                for src in rows:
                    for c in src[x * SCALE:(x + 1) * SCALE]:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                line += bytes((b // block, g // block, r // block))
            out += line + b"\0" * (row - 3 * self.w)
        return (b"BM" + struct.pack("<IHHI", 54 + len(out), 0, 0, 54)
                + struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(out), 2835, 2835, 0, 0) + bytes(out))
