#!/usr/bin/python3
# side_by_side.py: the web page's canvas beside the desktop's offscreen snapshots, state by
# state, in both languages, at the plain and the double density.
#
#   side_by_side.py SNAPSHOT_SITE DESKTOP [--out DIR] [--scale 1|2] [--check] [STATE...]
#
# SNAPSHOT_SITE is build-web/snapshot (the page that shows the snapshot tool's states);
# DESKTOP is a folder with the desktop's pictures of the same states (snapshot --out DIR, and
# --scale 2 for @2x), or the desktop's snapshot tool itself, which then draws them first.
# For each picture it prints two measures: the board's pictures (the
# outer ring of fields, where the artwork lies) as the share of their pixels that are exactly
# the desktop's, and the whole window as the share of pixels within 16 levels of the desktop's
# in every colour, with the mean difference. With --out it writes each pair and a picture of
# their differences. With --check it is a test: it fails when the board's pictures are off by
# more than 16 levels anywhere or less than 98 % of their pixels are exact, or when less than 90 %
# of the window lies within 16 levels of the desktop's; it is skipped (77) without the desktop's
# snapshot tool.
import argparse
import atexit
import shutil
import subprocess
import tempfile
import io
import json
import os
import sys

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402
from site_server import SiteServer  # noqa: E402

WINDOW = 703
RING = 77  # the outer ring of fields, in the window's pixels


def ring_mask(size, scale):
    inner = int(RING * scale)
    mask = Image.new("L", (size, size), 255)
    mask.paste(0, (inner, inner, size - inner, size - inner))
    return mask


def measures(web, desktop, scale):
    size = web.size[0]
    diff = ImageChops.difference(web, desktop)
    channels = diff.split()
    worst = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    hist = worst.histogram()
    total = size * size
    close = sum(hist[:17]) / total
    mean = sum(i * n for i, n in enumerate(hist)) / total
    ring = ring_mask(size, scale)
    ring_pixels = sum(ring.histogram()[255:])
    exact_ring = ImageChops.multiply(worst.point(lambda v: 255 if v == 0 else 0), ring)
    ring_exact = sum(exact_ring.histogram()[255:]) / ring_pixels
    ring_worst = max((i for i, n in enumerate(ImageChops.multiply(worst, ring).histogram()) if n), default=0)
    return ring_exact, ring_worst, close, mean, worst




def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("desktop")
    parser.add_argument("--out")
    parser.add_argument("--scale", type=float, action="append")
    parser.add_argument("--json")
    parser.add_argument("states", nargs="*")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_intermixed_args()
    scales = args.scale or [1, 2]
    if os.path.isfile(args.desktop):
        tool = args.desktop
        args.desktop = tempfile.mkdtemp(prefix="vendaria-desktop-")
        atexit.register(shutil.rmtree, args.desktop, True)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for scale in scales:
            subprocess.run([tool, "--out", args.desktop, "--scale", str(scale)] + args.states, env=env, check=True,
                           stdout=subprocess.DEVNULL)
    elif not os.path.isdir(args.desktop):
        print("no desktop snapshots or snapshot tool at " + args.desktop)
        sys.exit(77 if args.check else 2)
    names = args.states or sorted({f.split("_", 1)[1].split("@")[0][:-4] if "@" not in f else
                                   f.split("_", 1)[1].split("@")[0] for f in os.listdir(args.desktop)
                                   if f.endswith(".png")})
    results = []
    with SiteServer(args.site) as server:
        for scale in scales:
            with Browser(1024, 768, scale) as b:
                for name in names:
                    for lang, prefix in ((0, "en"), (1, "hr")):
                        suffix = "" if scale == 1 else "@%gx" % scale
                        desktop_file = os.path.join(args.desktop, "%s_%s%s.png" % (prefix, name, suffix))
                        if not os.path.exists(desktop_file):
                            continue
                        b.goto("%s/snapshot.html?state=%s&lang=%d" % (server.url, name, lang))
                        drawn = b.wait_for("document.body.dataset.drawn", 20)
                        if drawn != "yes":
                            raise SystemExit("the page does not know the state " + name)
                        shot = Image.open(io.BytesIO(b.screenshot({"x": 0, "y": 0, "width": WINDOW,
                                                                  "height": WINDOW}))).convert("RGB")
                        desktop = Image.open(desktop_file).convert("RGB")
                        if shot.size != desktop.size:
                            raise SystemExit("%s: %s against %s" % (desktop_file, shot.size, desktop.size))
                        ring, ring_worst, close, mean, worst = measures(shot, desktop, scale)
                        results.append({"state": name, "language": prefix, "scale": scale, "board_exact": ring,
                                        "board_worst": ring_worst, "close": close, "mean": mean})
                        print("%-18s %s %gx  board pictures exact %6.2f %% (at most %2d levels off)  window within"
                              " 16 levels %6.2f %%  mean difference %5.2f" % (name, prefix, scale, ring * 100,
                                                                            ring_worst, close * 100, mean))
                        if args.out:
                            os.makedirs(args.out, exist_ok=True)
                            base = os.path.join(args.out, "%s_%s%s" % (prefix, name, suffix))
                            shot.save(base + "_web.png")
                            worst.point(lambda v: min(255, v * 4)).save(base + "_diff.png")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(results, f, indent=1)
    if results:
        n = len(results)
        print("all: board pictures exact %.2f %% (lowest %.2f %%, at most %d levels off), window within 16 levels"
              " %.2f %% (lowest %.2f %%), mean difference %.2f" % (
                  100 * sum(r["board_exact"] for r in results) / n, 100 * min(r["board_exact"] for r in results),
                  max(r["board_worst"] for r in results),
                  100 * sum(r["close"] for r in results) / n, 100 * min(r["close"] for r in results),
                  sum(r["mean"] for r in results) / n))
    if args.check:
        failed = [r for r in results if r["board_worst"] > 16 or r["board_exact"] < 0.98 or r["close"] < 0.90]
        for r in failed:
            print("too far from the desktop: %(state)s %(language)s %(scale)gx" % r)
        if failed or not results:
            sys.exit(1)


if __name__ == "__main__":
    main()
