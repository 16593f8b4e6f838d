#!/usr/bin/python3
# icon_sizes.py: the icon's sizes that the generator does not draw itself, scaled down from its
# 512-pixel icon (assets/img/icon_256@2x.png) into dist/icons/icon_SIZE.png.
#
# Needs Pillow (Debian: python3-pil). Run from the repository root, e.g.:
#     python3 tools/artgen/icon_sizes.py 16
import os
import sys

from PIL import Image

SOURCE = "assets/img/icon_256@2x.png"


def main(sizes):
    big = Image.open(SOURCE).convert("RGBA")
    for size in sizes:
        # Lanczos keeps the die's pips and the board's edge readable down to 16 pixels.
        small = big.resize((size, size), Image.LANCZOS)
        small.save(os.path.join("dist", "icons", "icon_%d.png" % size), optimize=True)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: icon_sizes.py SIZE...")
    main([int(a) for a in sys.argv[1:]])
