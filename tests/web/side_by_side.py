#!/usr/bin/python3
# side_by_side.py: the web page's canvas beside the desktop's offscreen snapshots, state by
# state, in both languages, at the plain and the double density.
#
#   side_by_side.py SNAPSHOT_SITE DESKTOP [--out DIR] [--scale 1|2] [--json FILE] [--check] [STATE...]
#
# SNAPSHOT_SITE is build-web/snapshot (the page that shows the snapshot tool's states);
# DESKTOP is the desktop's snapshot tool (build/tools/snapshot/snapshot), which draws every
# state it knows first, or a folder with its pictures (snapshot --out DIR, and --scale 2 for
# @2x). Every state must be there in both languages at every density, and the page must know
# each one.
#
# For each picture it prints the window-wide measures: the board's pictures (the outer ring of
# fields, where the artwork lies) as the share of their pixels that are exactly the desktop's,
# and the whole window as the share of pixels within 16 levels of the desktop's in every colour,
# with the mean difference. Then every run of text the page drew is held against the same place
# in the desktop's picture (see TEXT_RUNS and compare_runs below): where its ink lies, how far it
# reaches, and its colour. With --out it writes each pair and a picture of their differences.
# With --check it is a test: it fails on any picture, and any text run, outside the bounds below.
import argparse
import atexit
import io
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, find_chromium  # noqa: E402
from site_server import SiteServer  # noqa: E402

RING = 77  # the outer ring of fields, in the window's pixels

# The window-wide bounds, set just below what today's page reaches (per picture: the board's
# pictures at least 98.80 % exact and at most 15 levels off, the window at least 94.84 % within
# 16 levels; over a density: 99.32 % and 99.15 % exact, 98.12 % and 98.10 % close). The lowest
# pictures are the ones with the most text (the help and the setup panel): two rasterisers set
# the same font a little differently, which the text runs below judge run by run.
BOARD_EXACT, BOARD_WORST, CLOSE = 0.985, 16, 0.945
MEAN_BOARD_EXACT, MEAN_CLOSE = 0.99, 0.978

# ---- the text runs ----

# Added to the snapshot page before its own scripts: every fillText on the window's canvas is
# noted (the text, where it stands, its font and colour, the canvas' transform and the ink's
# extent as the browser measures it), so that the comparison knows where each run of text is
# without a place written into this file. With "no-text" in the page's query the runs are noted
# but not drawn: that picture is what lies beneath the texts, from which the ink of each run is
# told apart from its background, on the page and on the desktop alike.
TEXT_RUNS = r"""
(() => {
  const runs = window.vzTextRuns = [];
  const drawn = !new URLSearchParams(location.search).has('no-text');
  const fillText = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
    if (this.canvas.id !== 'vendaria') return fillText.call(this, text, x, y, ...rest);
    const m = this.measureText(text), t = this.getTransform();
    runs.push({text: String(text), x, y, font: this.font, fill: String(this.fillStyle),
               transform: [t.a, t.b, t.c, t.d, t.e, t.f],
               ink: [m.actualBoundingBoxLeft, m.actualBoundingBoxRight, m.actualBoundingBoxAscent,
                     m.actualBoundingBoxDescent]});
    if (drawn) return fillText.call(this, text, x, y, ...rest);
  };
})();
"""

# Where the canvas' pixels lie in the page's screenshot: its place on the page and its size.
CANVAS = """(() => { const c = document.getElementById('vendaria'), r = c.getBoundingClientRect();
  return {left: r.left, top: r.top, across: r.width / c.width, down: r.height / c.height,
          ratio: window.devicePixelRatio}; })()"""

# How close each run must stand to the desktop's, in the window's pixels (logical pixels; at
# the double density every measure is halved first). The measures are taken from the ink
# itself, weighed by how strongly each pixel is inked, so that a rasteriser's faint edge pixel
# moves them by a fraction of a pixel rather than by a whole one:
# - PLACE: the middle of the run's ink, across and down. Today's page stands at most 1.4 px
#   across from the desktop (the title's white text over its dark shadow, the list's text and
#   the check box's caption, about 1 px right) and 0.2 px down; a run three pixels aside fails.
# - EXTENT: the span that holds all but 2 % of the ink at either end, across and down. Today
#   the widths differ by at most 2.2 px (the captions of the information panels' frames, which
#   the desktop sets up to 2 px wider than the page) and the heights by 0.7 px; the same text in
#   another face differs by several pixels in a run of a dozen letters.
# - COLOUR: the colour of the run's most strongly inked pixel, in levels of every colour. At
#   the double density every run has pixels wholly inked on both sides, which agree exactly
#   today. At the plain density the bundled face's 11-pixel stems are about one pixel wide, and
#   where a stem straddles two pixels neither rasteriser inks either of them wholly: the
#   darkest pixels of the same run differ by up to 25 levels today (thin digits and short
#   words such as " Kuća" and " 0"). The plain density is therefore held only to a colour that
#   is plainly another one (another hue, or black for blue); a colour a few levels off shows at
#   the double density.
PLACE = (2.0, 1.0)
EXTENT = (3.0, 1.0)
COLOUR = {1: 40, 2: 4}
INK_FLOOR = 16  # levels from the background below which a pixel counts as no ink at all


def device_box(run, canvas):
    """The run's ink box as the browser measures it, in the screenshot's pixels, widened to
    whole pixels."""
    left, right, ascent, descent = run["ink"]
    a, b, c, d, e, f = run["transform"]
    xs, ys = [], []
    for x in (run["x"] - left, run["x"] + right):
        for y in (run["y"] - ascent, run["y"] + descent):
            cx, cy = a * x + c * y + e, b * x + d * y + f  # canvas pixels
            xs.append((canvas["left"] + cx * canvas["across"]) * canvas["ratio"])
            ys.append((canvas["top"] + cy * canvas["down"]) * canvas["ratio"])
    return math.floor(min(xs)), math.floor(min(ys)), math.ceil(max(xs)), math.ceil(max(ys))


def near(box, other, reach):
    return other[0] < box[2] + reach and box[0] < other[2] + reach and other[1] < box[3] + reach \
        and box[1] < other[3] + reach


def ink_of(picture, background, box, others, reach, size):
    """The ink of one run in a picture: every pixel of the run's box, widened by `reach`, that
    differs from what lies beneath the texts. A pixel outside the run's own box (give or take
    a pixel of antialiasing) that lies in another run's box is that run's, not this one's.
    Answers the ink-weighted middle (the mean place of the ink, steadier than its median, which
    jumps from word to word across a gap) and the span holding all but 2 % of the ink at either
    end, across and down, and the colour of the most strongly inked pixel; None where nothing is
    inked."""
    columns, rows = {}, {}
    total, strongest, colour = 0, 0, None
    for y in range(max(0, box[1] - reach), min(size, box[3] + reach)):
        for x in range(max(0, box[0] - reach), min(size, box[2] + reach)):
            own = box[0] - 1 <= x < box[2] + 1 and box[1] - 1 <= y < box[3] + 1
            if not own and any(o[0] - 1 <= x < o[2] + 1 and o[1] - 1 <= y < o[3] + 1 for o in others):
                continue
            p, q = picture[x, y], background[x, y]
            strength = max(abs(p[0] - q[0]), abs(p[1] - q[1]), abs(p[2] - q[2]))
            if strength > strongest:
                strongest, colour = strength, p
            if strength >= INK_FLOOR:
                columns[x] = columns.get(x, 0) + strength
                rows[y] = rows.get(y, 0) + strength
                total += strength
    if not total:
        return None

    def share(weights, part):
        """Where the running sum of the weights reaches `part` of the whole, to a fraction of
        a pixel."""
        so_far = 0
        for k in sorted(weights):
            if so_far + weights[k] >= part * total:
                return k + (part * total - so_far) / weights[k]
            so_far += weights[k]
        return max(weights) + 1

    def mean(weights):
        return sum(k * w for k, w in weights.items()) / total

    return {"middle": (mean(columns), mean(rows)),
            "span": (share(columns, 0.98) - share(columns, 0.02), share(rows, 0.98) - share(rows, 0.02)),
            "colour": colour}


def compare_runs(shot, background, desktop, runs, canvas, scale):
    """Every run of text the page drew, held against the desktop's picture at the same place.
    Answers one entry a run, with what is off (empty when nothing is)."""
    size = shot.size[0]
    unique = []
    for run in runs:
        if run not in unique:  # a state painted twice notes its runs twice
            unique.append(run)
    boxes = [device_box(r, canvas) for r in unique]
    # Ink is looked for three window pixels around where the browser measures the run: as far
    # as a run drawn aside or in another face stands from the desktop's and a little more.
    reach = round(3 * scale)
    pictures = {"page": shot.load(), "desktop": desktop.load()}
    beneath = background.load()
    compared = []
    for i, run in enumerate(unique):
        others = [o for j, o in enumerate(boxes) if j != i and near(boxes[i], o, reach + 1)]
        ink = {side: ink_of(p, beneath, boxes[i], others, reach, size) for side, p in pictures.items()}
        entry = {"text": run["text"], "font": run["font"], "fill": run["fill"], "box": boxes[i], "page": ink["page"],
                 "desktop": ink["desktop"], "off": []}
        compared.append(entry)
        if not ink["page"] and not ink["desktop"]:
            continue  # covered by something drawn later, on both sides alike
        if not ink["page"] or not ink["desktop"]:
            entry["off"].append("inked on the %s only" % ("page" if ink["page"] else "desktop"))
            continue
        page, desk = ink["page"], ink["desktop"]
        for k, axis in enumerate(("across", "down")):
            moved = (page["middle"][k] - desk["middle"][k]) / scale
            if abs(moved) > PLACE[k]:
                entry["off"].append("%+.1f px %s" % (moved, axis))
            grown = (page["span"][k] - desk["span"][k]) / scale
            if abs(grown) > EXTENT[k]:
                entry["off"].append("%+.1f px %s" % (grown, "wider" if k == 0 else "taller"))
        levels = max(abs(a - b) for a, b in zip(page["colour"], desk["colour"]))
        if levels > COLOUR[int(scale)]:
            entry["off"].append("ink #%02x%02x%02x, the desktop's #%02x%02x%02x" % (tuple(page["colour"]) +
                                                                                  tuple(desk["colour"])))
    return compared


# ---- the window ----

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


# ---- the states ----

def desktop_pictures(desktop, scales, states):
    """The folder of the desktop's pictures and the states to compare: drawn by the snapshot
    tool when DESKTOP is the tool (every state it lists, or those asked for), or read from a
    folder (every state it holds a picture of)."""
    if os.path.isfile(desktop):
        folder = tempfile.mkdtemp(prefix="vendaria-desktop-")
        atexit.register(shutil.rmtree, folder, True)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        if not states:
            listed = subprocess.run([desktop, "--list"], env=env, check=True, capture_output=True, text=True)
            states = [line.split()[0] for line in listed.stdout.splitlines() if line.strip()]
        for scale in scales:
            subprocess.run([desktop, "--out", folder, "--scale", "%g" % scale] + states, env=env, check=True,
                           stdout=subprocess.DEVNULL)
        return folder, states
    if os.path.isdir(desktop):
        if not states:
            names = (f[3:-4] for f in os.listdir(desktop) if f.endswith(".png") and f[2:3] == "_")
            states = sorted({n.split("@")[0] for n in names})
        return desktop, states
    raise SystemExit("no desktop snapshot tool or pictures at %s: the page is compared with the desktop's "
                     "build, which scripts/test makes before the page's (cmake --build build --target snapshot; "
                     "a desktop build elsewhere is named by the page's build option VZ_DESKTOP_BUILD)" % desktop)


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
    try:
        find_chromium()
    except RuntimeError as e:
        raise SystemExit("%s: scripts/test installs it" % e)
    folder, states = desktop_pictures(args.desktop, scales, args.states)
    if not states:
        raise SystemExit("no states to compare in " + args.desktop)
    results = []
    missing = []
    with SiteServer(args.site) as server:
        for scale in scales:
            with Browser(1024, 768, scale) as b:
                b.before_load(TEXT_RUNS)
                for name in states:
                    for lang, prefix in ((0, "en"), (1, "hr")):
                        suffix = "" if scale == 1 else "@%gx" % scale
                        desktop_file = os.path.join(folder, "%s_%s%s.png" % (prefix, name, suffix))
                        if not os.path.exists(desktop_file):
                            missing.append("%s %s %gx" % (name, prefix, scale))
                            continue
                        shots = {}
                        for kind, query in (("page", ""), ("beneath", "&no-text")):
                            b.goto("%s/snapshot.html?state=%s&lang=%d%s" % (server.url, name, lang, query))
                            drawn = b.wait_for("document.body.dataset.drawn", 20)
                            if drawn != "yes":
                                raise SystemExit("the page does not know the state " + name)
                            # The window's own size, as the game has it.
                            window = b.js("Module.vzControl('frmVendaria', -1)")
                            shots[kind] = Image.open(io.BytesIO(b.screenshot(
                                {"x": 0, "y": 0, "width": window["width"], "height": window["height"]}))).convert("RGB")
                            if kind == "page":
                                runs, canvas = b.js("vzTextRuns"), b.js(CANVAS)
                        shot = shots["page"]
                        desktop = Image.open(desktop_file).convert("RGB")
                        if shot.size != desktop.size:
                            raise SystemExit("%s: %s against %s" % (desktop_file, shot.size, desktop.size))
                        ring, ring_worst, close, mean, worst = measures(shot, desktop, scale)
                        compared = compare_runs(shot, shots["beneath"], desktop, runs, canvas, scale)
                        off = [r for r in compared if r["off"]]
                        results.append({"state": name, "language": prefix, "scale": scale, "board_exact": ring,
                                        "board_worst": ring_worst, "close": close, "mean": mean,
                                        "text_runs": len(compared), "runs_off": len(off), "runs": compared})
                        print("%-18s %s %gx  board pictures exact %6.2f %% (at most %2d levels off)  window within"
                              " 16 levels %6.2f %%  mean difference %5.2f  text runs %3d, off %d" % (
                                  name, prefix, scale, ring * 100, ring_worst, close * 100, mean, len(compared),
                                  len(off)))
                        for r in off[:8]:
                            print("    %-40s %s" % (json.dumps(r["text"][:38], ensure_ascii=False),
                                                    ", ".join(r["off"])))
                        if len(off) > 8:
                            print("    and %d runs more" % (len(off) - 8))
                        if args.out:
                            os.makedirs(args.out, exist_ok=True)
                            base = os.path.join(args.out, "%s_%s%s" % (prefix, name, suffix))
                            shot.save(base + "_web.png")
                            worst.point(lambda v: min(255, v * 4)).save(base + "_diff.png")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(results, f, indent=1, ensure_ascii=False)
    failed = []
    for scale in scales:
        done = [r for r in results if r["scale"] == scale]
        if not done:
            continue
        n = len(done)
        exact = sum(r["board_exact"] for r in done) / n
        close = sum(r["close"] for r in done) / n
        print("all at %gx: board pictures exact %.2f %% (lowest %.2f %%, at most %d levels off), window within 16"
              " levels %.2f %% (lowest %.2f %%), mean difference %.2f; %d text runs, %d off" % (
                  scale, 100 * exact, 100 * min(r["board_exact"] for r in done), max(r["board_worst"] for r in done),
                  100 * close, 100 * min(r["close"] for r in done), sum(r["mean"] for r in done) / n,
                  sum(r["text_runs"] for r in done), sum(r["runs_off"] for r in done)))
        # Over all states only: a few states chosen by hand weigh as they happen to.
        if not args.states and (exact < MEAN_BOARD_EXACT or close < MEAN_CLOSE):
            failed.append("too far from the desktop: the window at %gx, over all states" % scale)
    for r in results:
        if r["board_worst"] > BOARD_WORST or r["board_exact"] < BOARD_EXACT or r["close"] < CLOSE:
            failed.append("too far from the desktop: the window of %(state)s %(language)s %(scale)gx" % r)
        if r["runs_off"]:
            failed.append("too far from the desktop: %(runs_off)d text runs of %(state)s %(language)s %(scale)gx" % r)
        if not r["text_runs"]:
            # The runs are noted where the page draws them (fillText on the window's canvas); a
            # page that draws its texts otherwise leaves them unjudged, which must not pass.
            failed.append("no text runs noted in %(state)s %(language)s %(scale)gx: the page drew no text with"
                          " fillText on the window's canvas" % r)
    for m in missing:
        failed.append("no desktop picture of %s" % m)
    if args.check:
        for f in failed:
            print(f)
        if failed or not results:
            sys.exit(1)

if __name__ == "__main__":
    main()
