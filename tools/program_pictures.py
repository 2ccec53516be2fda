#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the pictures the desktop program shows from its folder, as 24-bit BMP files in data/.

Run by hand from the repository root (Python 3, standard library only):

    python3 tools/program_pictures.py           # writes the pictures
    python3 tools/program_pictures.py --check   # lists the shipped pictures that differ (exit 1)

welcome1.bmp and welcome2.bmp: the welcome window's pictures of the first and second language
(a sheeting strip over its supports under load, with its bending moment; profiled sheets on a
roof). ohjelmasta.bmp: the about box's banner. Shapes are drawn at four times the size and
averaged down, so edges are smooth.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import supersampled_picture  # noqa: E402
from generated_files import write_or_check  # noqa: E402
from supersampled_picture import WHITE  # noqa: E402

INK = (43, 63, 85)
BLUE = (47, 127, 193)
LIGHT = (207, 226, 243)
PALE = (236, 243, 250)
RED = (200, 69, 59)
STEEL = (150, 170, 195)
STEEL_DARK = (105, 128, 156)
GROUND = (198, 205, 212)


class Picture(supersampled_picture.Picture):
    def arrow_down(self, x, y_top, y_tip, colour=RED, width=1.6):
        self.line(x, y_top, x, y_tip - 5, colour, width)
        self.polygon([(x - 4, y_tip - 7), (x + 4, y_tip - 7), (x, y_tip)], colour)


def support(pic, x, y, size=9):
    """A support under the sheeting at (x, y): a purlin section on a triangle."""
    pic.polygon([(x, y), (x - size, y + size * 1.5), (x + size, y + size * 1.5)], STEEL_DARK)
    pic.rect(x - size - 4, y + size * 1.5, x + size + 4, y + size * 1.5 + 3, INK)


def beam_picture():
    """A three-span sheeting strip with a cantilever under a uniform load, and its moment line."""
    pic = Picture(420, 240)
    pic.vertical_gradient((246, 250, 253), (226, 236, 246))
    left, right, beam_y = 30, 396, 100
    supports = [30, 140, 262, 372]
    # the load: a band of arrows
    pic.rect(left, 34, right, 40, (242, 196, 190))
    pic.line(left, 34, right, 34, RED, 1.4)
    for i in range(16):
        x = left + 6 + i * (right - left - 12) / 15
        pic.arrow_down(x, 40, beam_y - 3)
    # the sheeting strip, drawn as a thin profiled band
    pic.rect(left - 4, beam_y - 3, right, beam_y + 3, BLUE)
    pic.line(left - 4, beam_y - 3, right, beam_y - 3, INK, 1.0)
    for x in supports:
        support(pic, x, beam_y + 3)
    # bending moment under a uniform load, drawn on the tension side: sagging in the spans below the
    # axis, hogging over the inner supports above it
    axis = 160
    pts = []
    spans = list(zip(supports, supports[1:]))
    hog = [0.0, -26.0, -26.0, -10.0]
    for k, (a, b) in enumerate(spans):
        L = b - a
        for i in range(41):
            t = i / 40
            m = hog[k] * (1 - t) + hog[k + 1] * t + 42.0 * (L / 120.0) ** 2 * 4 * t * (1 - t)
            pts.append((a + t * L, axis + m * 0.9))
    # the cantilever beyond the last support
    for i in range(1, 11):
        t = i / 10
        pts.append((372 + t * 24, axis + hog[3] * (1 - t) ** 2 * 0.9))
    area = [(30, axis)] + pts + [(396, axis)]
    pic.polygon(area, (198, 222, 242))
    pic.polyline(pts, BLUE, 2.0)
    pic.line(24, axis, 400, axis, INK, 1.0)
    # the steel profile of the sheet in section, bottom right
    x0, y0 = 232, 222
    prof = []
    for i in range(4):
        a = x0 + i * 40
        prof += [(a, y0), (a + 8, y0), (a + 14, y0 - 14), (a + 26, y0 - 14), (a + 32, y0)]
    prof.append((x0 + 160, y0))
    pic.polyline(prof, INK, 2.2)
    return pic


def roof_picture():
    """Profiled roof sheets laid over purlins, seen from above at an angle."""
    pic = Picture(420, 240)
    pic.vertical_gradient((214, 232, 248), (246, 249, 252))
    # far hills and the building's wall
    pic.polygon([(0, 170), (90, 150), (190, 162), (300, 146), (420, 160), (420, 240), (0, 240)], (208, 222, 206))
    pic.polygon([(60, 150), (360, 150), (360, 226), (60, 226)], (233, 229, 220))
    pic.line(60, 226, 360, 226, INK, 1.2)
    # roof plane: a parallelogram; ribs run down the slope
    top_l, top_r, bot_l, bot_r = (96, 46), (396, 46), (40, 152), (340, 152)
    pic.polygon([top_l, top_r, bot_r, bot_l], (176, 192, 210))
    ribs = 22
    for i in range(ribs + 1):
        t = i / ribs
        xt = top_l[0] + (top_r[0] - top_l[0]) * t
        xb = bot_l[0] + (bot_r[0] - bot_l[0]) * t
        if i < ribs:
            t2 = (i + 0.45) / ribs
            xt2 = top_l[0] + (top_r[0] - top_l[0]) * t2
            xb2 = bot_l[0] + (bot_r[0] - bot_l[0]) * t2
            pic.polygon([(xt, 46), (xt2, 46), (xb2, 152), (xb, 152)], (214, 225, 236))
        pic.line(xt, 46, xb, 152, STEEL_DARK, 1.0)
    # the eave: the profile in section along the front edge
    prof = []
    for i in range(ribs):
        a = bot_l[0] + (bot_r[0] - bot_l[0]) * i / ribs
        w = (bot_r[0] - bot_l[0]) / ribs
        prof += [(a, 158), (a + w * 0.1, 158), (a + w * 0.2, 152), (a + w * 0.55, 152), (a + w * 0.65, 158)]
    prof.append((bot_r[0], 158))
    pic.polygon(prof + [(bot_r[0], 160), (bot_l[0], 160)], STEEL)
    pic.polyline(prof, INK, 1.2)
    # the end lap of two sheet lengths across the ribs
    pic.line(68, 99, 368, 99, (120, 140, 165), 1.4)
    return pic


def about_picture():
    """The about box's banner: the program's mark and the profile it designs."""
    pic = Picture(440, 110)
    pic.vertical_gradient((240, 246, 252), (222, 234, 246))
    # the mark: a blue tile with a profiled sheet over three supports
    pic.polygon([(18, 14), (98, 14), (98, 94), (18, 94)], BLUE)
    prof = []
    for i in range(3):
        a = 26 + i * 22
        prof += [(a, 62), (a + 4, 62), (a + 8, 36), (a + 14, 36), (a + 18, 62)]
    prof.append((92, 62))
    pic.polyline(prof, WHITE, 4.5)
    for x in (30, 58, 86):
        pic.polygon([(x, 68), (x - 7, 80), (x + 7, 80)], (246, 217, 143))
    # a long strip of profiled sheeting under a moment line
    pts = []
    for i in range(9):
        a = 122 + i * 34
        pts += [(a, 78), (a + 6, 78), (a + 11, 56), (a + 23, 56), (a + 28, 78)]
    pts.append((428, 78))
    pic.polygon(pts + [(428, 84), (122, 84)], LIGHT)
    pic.polyline(pts, INK, 2.0)
    wave = [(122 + i * 3, 30 - 12 * math.sin(i * 3 / 306 * 3 * math.pi) ** 2) for i in range(103)]
    pic.polyline(wave, RED, 2.0)
    for x in (122, 224, 326, 428):
        pic.polygon([(x, 86), (x - 6, 96), (x + 6, 96)], STEEL_DARK)
    return pic


def main(argv):
    pictures = {"welcome1.bmp": beam_picture(), "welcome2.bmp": roof_picture(), "ohjelmasta.bmp": about_picture()}
    return write_or_check({name: pic.bmp() for name, pic in pictures.items()}, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
