#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the desktop program's icons as SVG files in src/ui/icons/ and writes their resource file, and
the icon of its project files (.ws1) for the desktop in desktop/.

Run by hand from the repository root (Python 3, standard library only):

    python3 tools/ui_icons.py           # writes the files
    python3 tools/ui_icons.py --check   # lists the files that differ from what it would write

The resource file also lists the windows' pictures in src/ui/pictures/ (tools/window_pictures.py).

Every icon is drawn on a 24 x 24 grid with strokes of 1.5 units, so it stays sharp at any size the
speed bar asks for. The logo is 96 x 24; kirvos.svg is the program's window icon and its icon on the
desktop; desktop/application-x-kirvos-project.svg marks its project files in file managers.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICON_DIR = os.path.join(ROOT, "src", "ui", "icons")
DESKTOP_DIR = os.path.join(ROOT, "desktop")
PICTURE_DIR = os.path.join(ROOT, "src", "ui", "pictures")

INK = "#2b3f55"
BLUE = "#2f7fc1"
LIGHT = "#cfe2f3"
PAPER = "#ffffff"
AMBER = "#e9b44c"
AMBER_LIGHT = "#f6d98f"
GREEN = "#3c9a5f"
RED = "#c8453b"
GREY = "#d9dee4"

STROKE = 'stroke="%s" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round"' % INK


def svg(body, width=24, height=24):
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n' % (width, height, width, height, body))


def path(d, fill="none", stroke=STROKE):
    return '  <path d="%s" fill="%s" %s/>\n' % (d, fill, stroke)


def thin(colour=INK, width=1.0):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (colour, width)


def arrow_down(x, y_top, y_tip, colour=RED):
    """A load arrow from y_top down to its tip at y_tip."""
    return (path("M%s %s V%s" % (x, y_top, y_tip - 2), stroke=thin(colour, 1.5))
            + path("M%s %s L%s %s L%s %s Z" % (x - 2, y_tip - 3, x, y_tip, x + 2, y_tip - 3), fill=colour,
                   stroke=thin(colour, 1.0)))


def triangle(x, y, size=2.5, fill=BLUE):
    """A support: a triangle with its tip at (x, y)."""
    return path("M%s %s L%s %s L%s %s Z" % (x, y, x - size, y + size * 1.6, x + size, y + size * 1.6), fill=fill,
                stroke=thin(INK, 1.0))


def profile_points(x0, x1, y_low, y_high, ribs):
    """The outline of a trapezoidal sheet between x0 and x1 with the given number of ribs."""
    pitch = (x1 - x0) / ribs
    pts = []
    for i in range(ribs):
        a = x0 + i * pitch
        pts += [(a, y_low), (a + pitch * 0.2, y_low), (a + pitch * 0.35, y_high), (a + pitch * 0.65, y_high),
                (a + pitch * 0.8, y_low)]
    pts.append((x1, y_low))
    return " ".join("%g,%g" % (x, y) for x, y in pts)


def page(fold=True):
    d = "M5 2.75 H14 L19 7.75 V21.25 H5 Z"
    out = path(d, fill=PAPER)
    if fold:
        out += path("M14 2.75 V7.75 H19", fill=GREY)
    return out


def floppy(x=3, y=3, size=18):
    s = size / 18.0

    def p(px, py):
        return "%g %g" % (x + px * s, y + py * s)
    out = path("M%s H%s L%s V%s H%s Z" % (p(0, 0), x + 14 * s, p(18, 4), y + 18 * s, x), fill=BLUE)
    out += path("M%s H%s V%s H%s Z" % (p(4, 0), x + 13 * s, y + 6 * s, x + 4 * s), fill=PAPER, stroke=thin(INK, 1.2))
    out += path("M%s H%s V%s H%s Z" % (p(3.5, 10), x + 14.5 * s, y + 18 * s, x + 3.5 * s), fill=PAPER,
                stroke=thin(INK, 1.2))
    return out


ICONS = {}

ICONS["new"] = svg(page() + path("M9 15 H15 M12 12 V18", stroke=thin(BLUE, 2.0)))

ICONS["open"] = svg(
    path("M2.75 19.5 V5.25 H9 L11 7.25 H19.25 V10", fill=AMBER_LIGHT)
    + path("M2.75 19.5 L6 10.5 H22 L18.75 19.5 Z", fill=AMBER))

ICONS["save"] = svg(floppy())

ICONS["saveas"] = svg(
    floppy(2, 2, 15)
    + path("M12.5 20.5 L13 17.5 L20 10.5 L22.5 13 L15.5 20 Z", fill=AMBER)
    + path("M19 11.5 L21.5 14", stroke=thin(INK, 1.0)))

ICONS["print"] = svg(
    path("M7 9 V3 H17 V9", fill=PAPER)
    + path("M3 9 H21 V17 H3 Z", fill=GREY)
    + path("M7 14 H17 V21.25 H7 Z", fill=PAPER)
    + path("M9 17 H15 M9 19 H13", stroke=thin(INK, 1.0))
    + '  <circle cx="18" cy="11.5" r="1" fill="%s"/>\n' % GREEN)

ICONS["projectdata"] = svg(
    path("M5 4 H19 V21.25 H5 Z", fill=LIGHT)
    + path("M9 2.5 H15 V6 H9 Z", fill=INK, stroke=thin(INK, 1.0))
    + path("M8 10 H16 M8 13 H16 M8 16 H13", stroke=thin(INK, 1.2)))

ICONS["diaphragm"] = svg(
    path("M3 18 H15 L21 7 H9 Z", fill=LIGHT)
    + path("M7 18 L13 7 M11 18 L17 7", stroke=thin(BLUE, 1.0))
    + path("M10 4 H19", stroke=thin(RED, 1.5)) + path("M17 2 L20 4 L17 6 Z", fill=RED, stroke=thin(RED, 1.0))
    + path("M14 21 H5", stroke=thin(RED, 1.5)) + path("M7 19 L4 21 L7 23 Z", fill=RED, stroke=thin(RED, 1.0)))

ICONS["spans"] = svg(
    path("M1.5 9 H22.5", stroke=thin(INK, 2.0))
    + triangle(3, 9.5) + triangle(12, 9.5) + triangle(21, 9.5)
    + path("M3 19 H21 M3 17 V21 M12 17 V21 M21 17 V21", stroke=thin(BLUE, 1.2)))

ICONS["supports"] = svg(
    path("M1.5 8 H22.5", stroke=thin(INK, 2.0))
    + triangle(12, 8.5, 5, BLUE)
    + path("M4 17.5 H20", stroke=thin(INK, 1.5))
    + path("M6 20.5 L8 17.5 M10 20.5 L12 17.5 M14 20.5 L16 17.5 M18 20.5 L20 17.5", stroke=thin(INK, 1.0)))

ICONS["spanjoints"] = svg(
    path("M1.5 9.5 H15", stroke=thin(INK, 2.0))
    + path("M9 12.5 H22.5", stroke=thin(BLUE, 2.0))
    + path("M9 7 V15 M15 7 V15", stroke=thin(RED, 1.2))
    + triangle(3, 10) + triangle(21, 13))

ICONS["loads"] = svg(
    path("M3 4 H21", stroke=thin(RED, 1.5))
    + "".join(arrow_down(x, 4, 16) for x in (4, 8, 12, 16, 20))
    + path("M1.5 18 H22.5", stroke=thin(INK, 2.0)))

ICONS["fasteners"] = svg(
    path("M7 3 H17 V7 H7 Z", fill=GREY)
    + path("M5 7.5 H19", stroke=thin(INK, 2.0))
    + path("M10 8 H14 V18 L12 22 L10 18 Z", fill=LIGHT)
    + path("M10 10 L14 11.5 M10 12.5 L14 14 M10 15 L14 16.5", stroke=thin(INK, 1.0)))

ICONS["structure"] = svg(
    '  <polyline points="%s" fill="none" %s/>\n' % (profile_points(1.5, 22.5, 17, 8, 3), STROKE)
    + path("M1.5 20.5 H22.5", stroke=thin(BLUE, 1.2)))

ICONS["design"] = svg(
    '  <polyline points="%s" fill="none" %s/>\n' % (profile_points(1.5, 22.5, 20, 14, 3), thin(INK, 1.2))
    + path("M5 7 L9.5 11.5 L19 2.5", stroke=thin(GREEN, 2.5)))

ICONS["curves"] = svg(
    path("M2.5 12 H21.5", stroke=thin(INK, 1.2))
    + path("M2.5 3 V21", stroke=thin(INK, 1.2))
    + path("M2.5 12 C5 2, 9 2, 11 12 C12 16, 13 18, 15 18 C17 18, 19 15, 21.5 12", fill=LIGHT,
           stroke=thin(BLUE, 1.8)))

ICONS["help"] = svg(
    '  <circle cx="12" cy="12" r="9.25" fill="%s" %s/>\n' % (BLUE, thin(INK, 1.2))
    + path("M9 9.5 C9 7.5, 10.5 6.5, 12 6.5 C13.8 6.5, 15 7.6, 15 9.2 C15 11.5, 12 11.5, 12 14", stroke=thin(PAPER, 2.0))
    + '  <circle cx="12" cy="17.3" r="1.3" fill="%s"/>\n' % PAPER)

ICONS["undo"] = svg(
    path("M8 7 H15 C18.5 7, 20.5 9.5, 20.5 13 C20.5 16.5, 18.5 19, 15 19 H7", stroke=thin(BLUE, 2.0))
    + path("M9 3 L4 7 L9 11 Z", fill=BLUE, stroke=thin(BLUE, 1.0)))

ICONS["redo"] = svg(
    path("M16 7 H9 C5.5 7, 3.5 9.5, 3.5 13 C3.5 16.5, 5.5 19, 9 19 H17", stroke=thin(BLUE, 2.0))
    + path("M15 3 L20 7 L15 11 Z", fill=BLUE, stroke=thin(BLUE, 1.0)))


# Status of a utilisation in the design window: no result, within the limits, exceeded.
ICONS["status0"] = svg(
    '  <circle cx="12" cy="12" r="8.5" fill="%s" %s/>\n' % (GREY, thin(INK, 1.2))
    + path("M8 12 H16", stroke=thin(INK, 2.0)))

ICONS["status1"] = svg(
    '  <circle cx="12" cy="12" r="8.5" fill="%s" %s/>\n' % (GREEN, thin(INK, 1.2))
    + path("M7.5 12.5 L10.5 15.5 L16.5 8.5", stroke=thin(PAPER, 2.2)))

ICONS["status2"] = svg(
    '  <circle cx="12" cy="12" r="8.5" fill="%s" %s/>\n' % (RED, thin(INK, 1.2))
    + path("M8.5 8.5 L15.5 15.5 M15.5 8.5 L8.5 15.5", stroke=thin(PAPER, 2.2)))

# The product picture shown for a profile without a picture file: an outline sheet profile and a
# question mark, plainly no product photograph.
ICONS["tuntematon"] = svg(
    '  <rect x="1" y="1" width="158" height="58" rx="4" fill="%s" %s/>\n' % (PAPER, thin(GREY, 1.5))
    + '  <polyline points="%s" fill="none" %s/>\n' % (profile_points(12, 148, 44, 24, 4), thin(GREY, 2.5))
    + '  <text x="80" y="40" text-anchor="middle" font-family="DejaVu Sans, Verdana, sans-serif" font-size="26" '
      'font-weight="bold" fill="%s">?</text>\n' % INK,
    160, 60)


def badge(x=0, y=0, size=24):
    """The program's mark: a blue tile with a sheet profile over three supports."""
    s = size / 24.0

    def t(v):
        return v * s
    body = '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>\n' % (x + t(1), y + t(1), t(22), t(22),
                                                                                 t(4), BLUE)
    pts = []
    for px, py in (tuple(map(float, p.split(","))) for p in profile_points(3, 21, 14, 7, 3).split()):
        pts.append("%g,%g" % (x + t(px), y + t(py)))
    body += '  <polyline points="%s" fill="none" %s/>\n' % (" ".join(pts), thin(PAPER, t(1.8)))
    for sx in (4, 12, 20):
        body += path("M%g %g L%g %g L%g %g Z" % (x + t(sx), y + t(15.5), x + t(sx - 2), y + t(19), x + t(sx + 2),
                                                 y + t(19)), fill=AMBER_LIGHT, stroke=thin(AMBER_LIGHT, t(0.8)))
    return body


ICONS["kirvos"] = svg(badge())

ICONS["logo"] = svg(
    badge()
    + '  <text x="28" y="17.5" font-family="DejaVu Sans, Verdana, sans-serif" font-size="14" font-weight="bold" '
      'fill="%s">KIRVOS</text>\n' % INK,
    96, 24)


# A project file: a page with the program's mark on it.
DESKTOP_ICONS = {"application-x-kirvos-project": svg(page() + badge(6, 8.5, 12))}


def resource_file():
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += ['    <file>icons/%s.svg</file>' % name for name in sorted(ICONS)]
    # The windows' own pictures (src/ui/pictures, drawn by their generators in tools/).
    lines += ['    <file>pictures/%s</file>' % name for name in sorted(os.listdir(PICTURE_DIR))
              if name.endswith(".svg")] if os.path.isdir(PICTURE_DIR) else []
    lines += ['</qresource>', '</RCC>', '']
    return "\n".join(lines)


def main(argv):
    files = {os.path.join(ICON_DIR, name + ".svg"): text for name, text in ICONS.items()}
    files[os.path.join(ROOT, "src", "ui", "ui_resources.qrc")] = resource_file()
    for name, text in DESKTOP_ICONS.items():
        files[os.path.join(DESKTOP_DIR, name + ".svg")] = text
    if "--check" in argv:
        stale = [p for p, text in files.items() if not os.path.exists(p) or open(p, encoding="utf-8").read() != text]
        for p in stale:
            print("differs: " + os.path.relpath(p, ROOT))
        return 1 if stale else 0
    os.makedirs(ICON_DIR, exist_ok=True)
    os.makedirs(DESKTOP_DIR, exist_ok=True)
    for p, text in files.items():
        with open(p, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
