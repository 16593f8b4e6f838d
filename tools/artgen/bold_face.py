#!/usr/bin/python3
# bold_face.py: makes the game's bold face from the bundled regular Tahoma-compatible face.
#
# Wine's own bold face is set wider but its strokes are hardly heavier, so bold texts read as
# regular; a bold made by the text renderer thickens by a fraction of a pixel that is lost on a
# high-density screen. This face has the regular face's advance widths (every text keeps its
# width and fits the box it was measured for) and stems made heavier by a fixed share of the em,
# so it is as bold at double size as at normal size.
#
# Its typographic line gap is larger than the regular face's, so that a browser's text box shows
# the marks over capitals whole: the face asks for its typographic metrics, and Chromium and WebKit
# clip a text box's line at the typographic ascender plus half the line gap, which in the regular
# face lies below the top of Ž, Š and Ć. The ascender and descender stay as they are, so the text
# sits where it did on the page; the desktop's text boxes place their text by the ascender and
# descender alone and do not change either.
#
# Needs FontForge's Python module (Debian: python3-fontforge). Run from the repository root, with
# a fixed date so that the same input gives the same file:
#     SOURCE_DATE_EPOCH=1700000000 python3 tools/artgen/bold_face.py \
#         assets/fonts/tahoma.ttf assets/fonts/tahoma_bold.ttf
import sys

import fontforge

# How much heavier the stems grow, in font units of the 2048-unit em: a little over half a pixel
# at the game's 11-pixel size, where the regular stems are about one pixel.
STEM_GROWTH = 100

# The line gap, in font units: 8 pixels at the game's 11 pixels. A browser lays the line out with
# half the gap above the ascender, 4 pixels, well past the highest mark (Ć reaches 2050, 2.6 pixels
# above the ascender's 1566). An even number of pixels, at 11 pixels and at every density's multiple
# of it, splits evenly where an engine rounds the gap to whole pixels, so the text's baseline stays
# on the pixel it had.
LINE_GAP = 1490

# The font's licence (the LGPL) asks that a changed file says that it was changed, and when.
# Change the date whenever the way this face is made changes.
CHANGED = "2026-12-14"
MODIFICATION_COPYRIGHT = "Modifications copyright (c) 2026 the Vendaria ZUR team."
MODIFICATION_NOTICE = (
    "Modified version of Wine's Tahoma, changed on %s by the Vendaria ZUR team: the stems are made "
    "heavier with every advance width kept and the typographic line gap made larger, by "
    "tools/artgen/bold_face.py with FontForge. The "
    "modified font is under the same licence as the original, the GNU Lesser General Public "
    "License version 2.1 or (at your option) any later version." % CHANGED)


def main(source, target):
    font = fontforge.open(source)
    font.is_quadratic = False  # the weight change works on cubic outlines
    font.selection.all()
    # Latin, Cyrillic and Greek zones keep the baseline, x-height and cap height; "squish" keeps
    # every advance width and narrows the counters instead.
    font.changeWeight(STEM_GROWTH, "LCG", 0, 0.9, "squish")
    font.fontname = "Tahoma-Bold"
    font.fullname = "Tahoma Bold"
    font.weight = "Bold"
    font.os2_weight = 700
    font.macstyle = 1  # bold
    font.os2_stylemap = 0x20  # bold
    font.os2_typolinegap = LINE_GAP
    font.copyright = "%s %s" % (font.copyright, MODIFICATION_COPYRIGHT)
    renamed = {
        "Copyright": font.copyright,
        "SubFamily": "Bold",
        "UniqueID": "Vendaria ZUR Tahoma Bold",
        "Fullname": "Tahoma Bold",
        "PostScriptName": "WineTahoma-Bold",
        "Descriptor": MODIFICATION_NOTICE,
    }
    names = [n for n in font.sfnt_names if n[0] == "English (US)" and n[1] not in renamed]
    font.sfnt_names = tuple(names) + tuple(("English (US)", k, v) for k, v in renamed.items())
    font.generate(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: bold_face.py REGULAR.ttf BOLD.ttf")
    main(sys.argv[1], sys.argv[2])
