# name_marks.py: whether a name box shows the marks over capitals whole, told by its pixels. Each
# capital with a mark over it (Ž, Š, Č, Ć) stands in the first name box, its plain letter in the
# second; the mark's ink must reach above the plain letter's top by nearly the height the face
# gives it. A box whose text is cut at the line's top shows Ž as Z, pixel for pixel.
import io
import json
import time

from PIL import Image

PAIRS = (("ŽŽŽŽ", "ZZZZ"), ("ŠŠŠŠ", "SSSS"), ("ČČČČ", "CCCC"), ("ĆĆĆĆ", "CCCC"))
INK = 128  # darker than this is the text's ink; the box is white and its border lighter

# How far the first letter of the first text reaches above the first letter of the second in a
# page element's own font, measured by the page's canvas, in the page's pixels.
RISE = r"""((element, marked, plain) => {
  const c = document.createElement('canvas').getContext('2d');
  c.font = getComputedStyle(element).font;
  return c.measureText(marked).actualBoundingBoxAscent - c.measureText(plain).actualBoundingBoxAscent;
})"""

# The page's text box lying at a place of the page, and its place.
BOX_AT = r"""((x, y) => {
  const e = document.elementFromPoint(x, y);
  return e && e.tagName === 'INPUT' ? e.getBoundingClientRect().toJSON() : null;
})"""


def ink_top(screenshot, box, scale=1):
    """The first row of ink inside a text box (its place in the page's pixels) on a screenshot
    (PNG) of the page, counted from the first white row below the box's top border, in the
    screenshot's pixels; None for an empty box."""
    image = Image.open(io.BytesIO(screenshot)).convert("L")
    x0, x1 = int(box["x"] * scale) + 3 * scale, int((box["x"] + box["width"]) * scale) - 3 * scale
    y, bottom = int(box["y"] * scale), int((box["y"] + box["height"]) * scale)
    rows = [sorted(image.crop((x0, r, x1, r + 1)).getdata()) for r in range(y, bottom)]
    inside = next(i for i, row in enumerate(rows) if row[len(row) // 2] > 230)
    for i, row in enumerate(rows[inside:]):
        if row[0] < INK:
            return i
    return None


def marks_above(b, first, second, marked, plain, timeout=10):
    """With `marked` typed in the text box at the place `first` of the page and `plain` in the
    one at `second`, and neither focused: how many rows the first box's ink reaches above the
    second's on the browser's screenshot, and how far the box's face raises the mark above its
    letter (in the same pixels)."""
    boxes = [b.js("%s(%f, %f)" % (BOX_AT, x, y)) for x, y in (first, second)]
    rise = b.js("%s(document.elementFromPoint(%f, %f), %s, %s)" % (RISE, first[0], first[1], json.dumps(marked[0]),
                                                                   json.dumps(plain[0])))
    deadline = time.monotonic() + timeout
    while True:
        # A browser may hand over its last picture of the page before it drew the new texts.
        shot = b.screenshot()
        tops = [ink_top(shot, box) for box in boxes]
        if None not in tops or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    if None in tops:
        raise AssertionError("a name box shows no text: %s" % tops)
    return tops[1] - tops[0], rise
