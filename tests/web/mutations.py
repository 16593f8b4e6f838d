#!/usr/bin/python3
"""A check of the page's tests, run by hand: each fault below is made in a scratch copy of the
built site and of the snapshot page, the page's tests (page_test.py) and the comparison with the
desktop (side_by_side.py --check) are run against the copies, and what caught the fault is
printed. Each fault is one that a page can show while its own account of its controls stays
right, so only tests that look at what is drawn can see it. A fault that nothing catches is a
hole in the tests.

Usage: mutations.py SITE SNAPSHOT_SITE DESKTOP [--only NAME,...] [--keep DIR]

SITE is build-web/site, SNAPSHOT_SITE build-web/snapshot, DESKTOP the desktop's snapshot tool
(build/tools/snapshot/snapshot) or a folder of its pictures, as side_by_side.py takes them. The
artwork and fonts are read from the source tree (VZ_ASSETS, or assets/ beside tests/). "none"
runs everything on unchanged copies first, which must pass. Exits 1 when a fault went uncaught.

How each fault is made, in both copies alike:
- dice, tokens, owners: two pictures (both densities) trade places in the packed artwork, each
  under the other's name in pictures.json, its bytes moved in pictures.bin;
- colour, red, shifted: a wrapper of the canvas' fillText is put in front of page.js, which both
  pages load before the game's program: every text is drawn 12 levels off in each colour
  (towards the middle of the scale), in red, or 3 window pixels to the right;
- font: the style sheet's faces are renamed, so the page asks for a face it no longer has and
  the browser draws its fallback. (Removing the font files instead stops the page from loading
  at all, which every test sees.)
- raised: a wrapper of the canvas' drawImage, in front of page.js too, copies the skinned
  buttons' pieces from the skin's raised columns where the sunken ones are asked for."""

import argparse
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import page_test  # noqa: E402


def swap_pictures(*pairs):
    def mutate(site):
        with open(os.path.join(site, "pictures.json")) as f:
            listed = json.load(f)
        with open(os.path.join(site, "pictures.bin"), "rb") as f:
            packed = f.read()
        data, at = {}, 0
        for name, size in listed:
            data[name] = packed[at:at + size]
            at += size
        for a, b in pairs:
            for suffix in ("", "@2x"):
                data[a + suffix], data[b + suffix] = data[b + suffix], data[a + suffix]
        names = [name for name, _ in listed]
        with open(os.path.join(site, "pictures.json"), "w") as f:
            json.dump([[name, len(data[name])] for name in names], f)
        with open(os.path.join(site, "pictures.bin"), "wb") as f:
            f.write(b"".join(data[name] for name in names))
    return mutate


def in_front_of_page(script):
    """A script put in front of page.js, which both pages load before the game's program."""
    def mutate(site):
        path = os.path.join(site, "page.js")
        with open(path) as f:
            page = f.read()
        with open(path, "w") as f:
            f.write(script + page)
    return mutate


def text_script(change):
    """A wrapper of fillText on the window's canvas; `change` is the body that alters the
    text's colour or place before it is drawn."""
    return in_front_of_page("""(() => {
  const fillText = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
    if (this.canvas.id === 'vendaria') { %s }
    return fillText.call(this, text, x, y, ...rest);
  };
})();
""" % change)


OFF_BY_12 = r"""
const m = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(this.fillStyle);
if (m) this.fillStyle = '#' + m.slice(1).map((h) => {
  const v = parseInt(h, 16);
  return (v < 128 ? v + 12 : v - 12).toString(16).padStart(2, '0');
}).join('');"""
RED = "this.fillStyle = '#ff0000';"
# Three pixels of the window: as many of the canvas' own pixels as the page's density gives
# them, whatever transform the canvas holds.
SHIFTED = "x += 3 * window.devicePixelRatio / this.getTransform().a;"


# The skinned buttons' pieces copied from the skin's raised columns (0 to 71) where the sunken
# ones (72 on) are asked for: a held button stays drawn raised.
NEVER_SUNKEN = in_front_of_page("""(() => {
  const drawImage = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (image, ...args) {
    const pictures = window.Module && Module.vzPictures;
    if (pictures && args.length === 8) {
      const k = image === pictures.get('skin_0') ? 1 : image === pictures.get('skin_0@2x') ? 2 : 0;
      if (k && args[0] >= 72 * k) args[0] -= 72 * k;
    }
    return drawImage.call(this, image, ...args);
  };
})();
""")


def rename_faces(site):
    path = os.path.join(site, "vendaria.css")
    with open(path) as f:
        sheet = f.read()
    renamed, n = re.subn(r'(@font-face\s*\{[^}]*font-family:\s*)"VendariaSans"', r'\1"VendariaSansGone"', sheet)
    if not n:
        raise SystemExit("no font face named in " + path)
    with open(path, "w") as f:
        f.write(renamed)


MUTATIONS = [
    ("none", "nothing changed", None),
    ("dice", "dice faces 2 and 5 swapped in the packed pictures", swap_pictures(("zuta_kocka_2", "zuta_kocka_5"))),
    ("tokens", "the two players' tokens swapped", swap_pictures(("token_1", "token_2"))),
    ("owners", "the owner marks of two players swapped", swap_pictures(("vlasnik_im_1", "vlasnik_im_2"))),
    ("colour", "every canvas text's colour 12 levels off", text_script(OFF_BY_12)),
    ("red", "every canvas text red", text_script(RED)),
    ("shifted", "every canvas text 3 px to the right", text_script(SHIFTED)),
    ("font", "the bundled font missing, a fallback drawn", rename_faces),
    ("raised", "the skinned button drawn raised while held", NEVER_SUNKEN),
]


def run_page_tests(site):
    """The page's tests on the site: the cases that failed, by name."""
    page_test.SITE = site
    loader = unittest.TestLoader()
    suite = unittest.TestSuite(loader.loadTestsFromName(case, page_test) for case in page_test.cases())
    result = unittest.TextTestRunner(stream=io.StringIO(), verbosity=0).run(suite)
    failed = []
    for test, _ in result.failures + result.errors:
        case = getattr(test, "test_case", test)  # a failed subtest names its case
        name = "page." + case.id().split(".", 1)[1].replace(".test_", ".")
        if name not in failed:
            failed.append(name)
    return failed, result.testsRun


def run_side_by_side(snapshot, desktop):
    """side_by_side.py --check on the snapshot page: what it found too far from the desktop."""
    done = subprocess.run([sys.executable, os.path.join(HERE, "side_by_side.py"), snapshot, desktop, "--check"],
                          capture_output=True, text=True)
    runs = window = 0
    other = []
    for line in done.stdout.splitlines():
        if line.startswith("too far from the desktop: "):
            if " text runs of " in line:
                runs += 1
            else:
                window += 1
        elif line.startswith("no "):
            other.append(line)
    found = []
    if runs:
        found.append("text runs off in %d pictures" % runs)
    if window:
        found.append("window bounds missed by %d pictures or densities" % window)
    found += other
    if done.returncode and not found:
        found.append("failed: " + (done.stderr.strip().splitlines() or ["exit %d" % done.returncode])[-1])
    return found


def main():
    parser = argparse.ArgumentParser(description="Faults made in copies of the site; which tests catch each.")
    parser.add_argument("site")
    parser.add_argument("snapshot")
    parser.add_argument("desktop")
    parser.add_argument("--only", help="the faults to make, by name (%s)" % ", ".join(n for n, _, _ in MUTATIONS))
    parser.add_argument("--keep", help="a folder to keep each fault's copies in")
    args = parser.parse_args()
    chosen = [m for m in MUTATIONS if not args.only or m[0] in args.only.split(",")]
    scratch = args.keep or tempfile.mkdtemp(prefix="vendaria-mutations-")
    uncaught = []
    try:
        for name, what, mutate in chosen:
            site, snapshot = os.path.join(scratch, name, "site"), os.path.join(scratch, name, "snapshot")
            for source, copy in ((args.site, site), (args.snapshot, snapshot)):
                shutil.rmtree(copy, ignore_errors=True)
                shutil.copytree(source, copy)
                if mutate:
                    mutate(copy)
            page, ran = run_page_tests(site)
            beside = run_side_by_side(snapshot, args.desktop)
            print("%s: %s" % (name, what))
            print("  page tests (%d): %s" % (ran, ", ".join(page) if page else "all passed"))
            print("  side by side: %s" % ("; ".join(beside) if beside else "passed"), flush=True)
            if mutate and not page and not beside:
                uncaught.append(name)
            if not mutate and (page or beside):
                uncaught.append(name + " (the unchanged site fails)")
    finally:
        if not args.keep:
            shutil.rmtree(scratch, ignore_errors=True)
    if uncaught:
        print("not caught: " + ", ".join(uncaught))
        return 1
    print("every fault was caught")
    return 0


if __name__ == "__main__":
    sys.exit(main())
