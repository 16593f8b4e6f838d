#!/usr/bin/env python3
"""Prints the web page's figures: the site's size compressed, its cold load to the drawn setup
panel beside the desktop program's start-up, the processor while a token walks, and the page's
memory over ten games of random clicks. Run through bench/web_figures, which starts an X server
for the desktop program's start-up. It builds nothing: it takes the built site (build-web/site
unless told otherwise; scripts/web --build-only makes it) and, for the desktop's start-up, the
desktop build that bench/figures makes (build/, or VZ_BUILD); without that build the desktop's
start-up is left out, and a build without the benchmarks (no bench/minimal_window) gives the
game's start-up alone.

    web_figures.py [SITE] [--desktop BUILD] [--loads 10] [--fields 80] [--games 10]
                   [--clicks 150] [--seed 1] [--only size,load,walk,memory]"""

import argparse
import gzip
import io
import json
import os
import random
import re
import statistics
import sys
import tarfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, HERE)
import figures  # noqa: E402
from browser import Browser  # noqa: E402
from site_server import SiteServer  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
MIB = 1024 * 1024
KINDS = (("WebAssembly", (".wasm",)), ("scripts", (".js",)),
         ("pictures", (".png", ".svg", "pictures.bin", "pictures.json")), ("fonts", (".ttf",)), ("sound", (".wav",)))
PAGE_FILES = "the page (HTML, style, manifest, list of files)"


def note(text):
    print(text, file=sys.stderr, flush=True)


def mib(n):
    return "%.2f MiB" % (n / MIB)


def kib(n):
    return "%.1f KiB" % (n / 1024)


# ---- the site's size ----

def kind_of(name):
    for kind, endings in KINDS:
        if name.endswith(endings):
            return kind
    return PAGE_FILES


def site_files(site):
    names = []
    for folder, _, files in os.walk(site):
        for f in files:
            names.append(os.path.relpath(os.path.join(folder, f), site))
    return sorted(names)


def site_size(site):
    """Each kind of file as it lies and as gzip at level 9, file by file, and the whole site as
    one tar.gz: what a server that compresses sends, and what one download of it weighs."""
    kinds = {}
    for name in site_files(site):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        row = kinds.setdefault(kind_of(name), [0, 0, 0])
        row[0] += 1
        row[1] += len(data)
        row[2] += len(gzip.compress(data, compresslevel=9, mtime=0))
    packed = io.BytesIO()
    with gzip.GzipFile(fileobj=packed, mode="wb", compresslevel=9, mtime=0) as z:
        with tarfile.open(fileobj=z, mode="w") as tar:
            for name in site_files(site):
                tar.add(os.path.join(site, name), arcname=name)
    return kinds, len(packed.getvalue())


# ---- the browser's processes ----

def browser_processes(root):
    """The browser and all its descendants: pid to (kind, processor seconds so far)."""
    children = {}
    stats = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        pid = int(entry)
        children.setdefault(int(fields[1]), []).append(pid)
        stats[pid] = (int(fields[11]) + int(fields[12])) / TICKS
    found = {}
    todo = [root]
    while todo:
        pid = todo.pop()
        if pid not in stats:
            continue
        try:
            with open("/proc/%d/cmdline" % pid) as f:
                line = f.read()
        except OSError:
            continue
        # Chromium writes its processes' arguments as one line: the kind is the --type.
        m = re.search(r"--type=([a-z-]+)", line)
        found[pid] = (m.group(1) if m else "browser", stats[pid])
        todo += children.get(pid, [])
    return found


def processor_by_kind(before, after):
    """Processor seconds each kind of process used between two readings; a process that
    started in between counts from nothing."""
    used = {}
    for pid, (kind, cpu) in after.items():
        start = before[pid][1] if pid in before and before[pid][0] == kind else 0.0
        used[kind] = used.get(kind, 0.0) + cpu - start
    return used


def metrics(b):
    return {m["name"]: m["value"] for m in b.call("Performance.getMetrics")["metrics"]}


def page_renderer(b):
    """The pid of the page's renderer: of the browser's renderers, the one whose processor time
    is the one the page reports for its own process (Performance.getMetrics' ProcessTime)."""
    own = metrics(b)["ProcessTime"]
    renderers = [(abs(cpu - own), pid) for pid, (kind, cpu) in browser_processes(b.process.pid).items()
                 if kind == "renderer"]
    return min(renderers)[1]


def resident(pid):
    """Bytes of the process in memory: all its resident pages, most of which it shares with the
    browser's other processes (the browser's own code), and those that are its own alone."""
    sizes = {}
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and parts[2] == "kB":
                sizes[parts[0].rstrip(":")] = int(parts[1])
    return sizes["Rss"] * 1024, (sizes["Private_Clean"] + sizes["Private_Dirty"]) * 1024


# ---- the page ----

# What the window shows of each control, with the canvas' place and scale on the page: one
# look at the page for many controls.
LOOK = """(function(list) {
  var c = document.getElementById('vendaria'), r = c.getBoundingClientRect();
  return {left: r.left, top: r.top, scale: r.width / c.offsetWidth,
          controls: list.map(function(n) { return Module.vzControl(n[0], n[1]); })};
})(%s)"""

# Resolves once no walk is pending, with how long it waited; asks the page ten times a second.
WALK_OVER = """new Promise(function(done) {
  var since = performance.now();
  var look = function() {
    if (Module.vzControl('Timer1').interval === 0) done(performance.now() - since);
    else setTimeout(look, 100);
  };
  look();
})"""


class Page:
    def __init__(self, browser, url):
        self.b = browser
        self.b.goto(url)
        self.b.wait_for("!document.getElementById('window').hidden")

    def look(self, names):
        seen = self.b.js(LOOK % json.dumps(names))
        for c in seen["controls"]:
            if c:
                c["scale"] = seen["scale"]
                c["x"] = seen["left"] + c["x"] * seen["scale"]
                c["y"] = seen["top"] + c["y"] * seen["scale"]
                c["width"] *= seen["scale"]
                c["height"] *= seen["scale"]
        return seen["controls"]

    def control(self, name, index=-1):
        return self.look([[name, index]])[0]

    def click(self, name, index=-1, rng=None):
        self.click_on(self.control(name, index), rng)

    def click_on(self, c, rng=None, part=None):
        """A click in the middle of what the window shows of the control, or at a random
        point of its inner part; or of a part of it, (x, y, width, height) in the window's
        pixels from the control's corner."""
        fx, fy = (rng.uniform(0.2, 0.8), rng.uniform(0.2, 0.8)) if rng else (0.5, 0.5)
        x, y, w, h = c["x"], c["y"], c["width"], c["height"]
        if part:
            x, y, w, h = (x + part[0] * c["scale"], y + part[1] * c["scale"], part[2] * c["scale"],
                          part[3] * c["scale"])
        self.b.click(x + w * fx, y + h * fy)

    def walking(self):
        return self.control("Timer1")["interval"] != 0

    def wait_walk(self):
        return self.b.js(WALK_OVER, timeout=120) / 1000

    def wait_usable(self, name, index=-1, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            c = self.control(name, index)
            if c and c["shown"] and c["usable"]:
                return c
            if time.monotonic() > deadline:
                raise TimeoutError("%s is not there to click" % name)
            time.sleep(0.05)


# ---- cold load ----

# Notes, from the page's start, the moment the window has been drawn and the browser's first
# contentful paint. The game shows its window and draws the setup panel in one go (its main,
# run from a promise once the fonts, pictures and program are in); the observer of the
# window's `hidden` runs right after that, before the browser paints a frame. The first
# contentful paint is the frame that puts the drawn panel on the screen: before it the page
# shows only its background.
LOAD_WATCH = """(function() {
  var seen = window.vzLoadSeen = {};
  new MutationObserver(function(changes, observer) {
    var w = document.getElementById('window');
    if (w && !w.hidden) {
      seen.drawn = performance.now();
      observer.disconnect();
    }
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['hidden']});
  new PerformanceObserver(function(list) {
    list.getEntries().forEach(function(e) { seen[e.name] = e.startTime; });
  }).observe({type: 'paint', buffered: true});
})();"""

# The files the page fetches before the game starts: its scripts, the program, the fonts, the
# pictures and the bell (not what the drawn window asks for later, such as the pointer's picture).
LOAD_SEEN = """(function() {
  var s = window.vzLoadSeen, last = 0;
  performance.getEntriesByType('resource').forEach(function(e) {
    if (e.initiatorType === 'fetch' || e.initiatorType === 'script' || e.name.endsWith('.ttf'))
      last = Math.max(last, e.responseEnd);
  });
  return {origin: performance.timeOrigin, document: performance.getEntriesByType('navigation')[0].responseEnd,
          files: last, drawn: s.drawn, shown: s['first-contentful-paint']};
})()"""


def cold_load(url):
    """One load in a browser started afresh with an empty profile: nothing cached, no service
    worker. Seconds from the navigation's start to the document, to the last file, to the
    drawn window and to the first contentful paint; and from starting the browser to that."""
    started = time.time()
    with Browser() as b:
        b.before_load(LOAD_WATCH)
        b.goto(url)
        b.wait_for("window.vzLoadSeen && window.vzLoadSeen.drawn !== undefined && "
                   "window.vzLoadSeen['first-contentful-paint'] !== undefined", timeout=60)
        s = b.js(LOAD_SEEN)
        # The panel must be on the page by the first contentful paint, not after it.
        if s["shown"] < s["drawn"]:
            raise RuntimeError("the first contentful paint came before the window was drawn")
        return {"document": s["document"] / 1000, "files": s["files"] / 1000, "drawn": s["drawn"] / 1000,
                "shown": s["shown"] / 1000, "from start": (s["origin"] + s["shown"]) / 1000 - started}


# ---- the walk ----

def dice(page):
    own = page.control("Picture2")["own"]
    faces = [re.search(r"\((\d)\)", own.get(k, "")) for k in ("Prva_kockaa", "Druga_kockaa")]
    return sum(int(f.group(1)) for f in faces if f)


# The yardstick for the walk: the least a page can do to show a token walking at the game's
# pace. On a canvas of the window's size, an 18-pixel square steps on by 3 pixels every 25 ms,
# each step drawing over its old place and its new one; nothing else runs.
YARDSTICK = """data:text/html,<!DOCTYPE html><body style="margin:0">
<canvas id="c" width="703" height="703"></canvas><script>
var c = document.getElementById('c').getContext('2d', {alpha: false}), x = 0;
c.fillStyle = '%23f0f0e0'; c.fillRect(0, 0, 703, 703);
function step() {
  c.fillStyle = '%23f0f0e0'; c.fillRect(40 + x, 40, 18, 18);
  x = (x + 3) % 600;
  c.fillStyle = '%23c00000'; c.fillRect(40 + x, 40, 18, 18);
  setTimeout(step, 25);
}
step();
</script></body>"""


def yardstick_processor(seconds):
    """Share of one core all the browser's processes use while the yardstick page runs."""
    with Browser() as b:
        b.goto(YARDSTICK)
        time.sleep(1.0)
        before, t0 = browser_processes(b.process.pid), time.monotonic()
        time.sleep(seconds)
        after, t1 = browser_processes(b.process.pid), time.monotonic()
        return sum(processor_by_kind(before, after).values()) / (t1 - t0)


def walk_processor(url, fields_wanted):
    """A two-player game rolled on, turn after turn, until the tokens have walked at least
    `fields_wanted` fields by the dice. The processor time of all the browser's processes
    (from /proc), and the renderer's main thread's busy time (Performance.getMetrics), is
    summed over the walks only, from the roll's click to the end of the walk, and so is the
    wall time. For comparison, the share of all the processes over five seconds of the page
    standing idle before any press on it, and again after the game has started."""
    with Browser() as b:
        page = Page(b, url)
        b.call("Performance.enable")
        time.sleep(2.0)  # the service worker keeps the site meanwhile; let that settle
        untouched = idle_share(b)
        page.click("Pocetak")
        page.wait_usable("Baci_kocke")
        time.sleep(1.0)
        started = idle_share(b)

        walk = {"wall": 0.0, "by kind": {}, "task": 0.0, "script": 0.0, "walks": 0, "fields": 0}
        while walk["fields"] < fields_wanted:
            roll = page.control("Baci_kocke")
            if not (roll["shown"] and roll["usable"]):
                nxt = page.control("Slijedeci")
                if not (nxt["shown"] and nxt["usable"]):
                    note("  the game asks for more than a roll: the walk stops at %d fields" % walk["fields"])
                    break
                page.click_on(nxt)
                roll = page.wait_usable("Baci_kocke")
            m0 = metrics(b)
            before, t0 = browser_processes(b.process.pid), time.monotonic()
            page.click_on(roll)
            page.wait_walk()
            after, t1 = browser_processes(b.process.pid), time.monotonic()
            m1 = metrics(b)
            walk["wall"] += t1 - t0
            for kind, cpu in processor_by_kind(before, after).items():
                walk["by kind"][kind] = walk["by kind"].get(kind, 0.0) + cpu
            walk["task"] += m1["TaskDuration"] - m0["TaskDuration"]
            walk["script"] += m1["ScriptDuration"] - m0["ScriptDuration"]
            walk["walks"] += 1
            walk["fields"] += dice(page)
        return (untouched, started), walk


def idle_share(b, seconds=5.0):
    before, t0 = browser_processes(b.process.pid), time.monotonic()
    time.sleep(seconds)
    after, t1 = browser_processes(b.process.pid), time.monotonic()
    return sum(processor_by_kind(before, after).values()) / (t1 - t0)


# ---- memory over games of random clicks ----

def family(name, first, last):
    return [[name, i] for i in range(first, last + 1)]


SETUP = family("Odabir", 2, 4) + [["pravila", -1]] + family("Ime_ID", 1, 4) + [["Pocetak", -1]]
PLAY = ([["Posao_podloga", -1], ["Baci_kocke", -1], ["Slijedeci", -1], ["pomocic", -1], ["zatvok", -1],
         ["Prihvati_p", -1], ["Cifra", -1], ["Picture2", -1], ["Tekst_poruke", -1]] + family("Picture1", 1, 4)
        + family("Posao_op", 1, 6) + family("Zastava", 2, 40) + family("Nezastava", 2, 40)
        + family("Vlasnik", 2, 40))
NAMES = ["Ana", "Đurđica", "Čedomir", "  Ivo  ", "Željko", "Ćiro", "Šime", "Lovro12345", "a\tb"]


# The picture button of a player's panel, which opens the player's menu, in the panel's pixels.
MENU_BUTTON = (8, 8, 21, 21)


def weight(name, c, menu_open):
    """How often a random player clicks a control: mostly what moves the game on (the roll,
    the next player, a player's menu and its business: a field, a business, an amount, OK),
    now and then anything else shown, usable or not."""
    if not c or not c["shown"] or name == "Posao_podloga":
        return 0.0
    if name in ("Zastava", "Nezastava"):
        return 2.0 if menu_open else 0.1  # a field is chosen in the menu
    if name == "Picture1":
        return 8.0 if c["usable"] else 1.0  # the player's menu
    if name == "Vlasnik":
        return 0.2  # a field's information
    table = {"Baci_kocke": 40, "Slijedeci": 25, "Prihvati_p": 15, "zatvok": 10, "Posao_op": 10, "Cifra": 8,
             "pomocic": 1}
    return table.get(name, 0.3) if c["usable"] else 0.3


def play_game(page, rng, clicks):
    """One game from the setup panel: a player count, perhaps the classic rules and typed
    names, OK; then `clicks` random clicks, the walks they start mostly waited for; then New
    Game, back on the setup panel."""
    b = page.b
    setup = dict(((n, i), c) for (n, i), c in zip(SETUP, page.look(SETUP)))
    page.click_on(setup[("Odabir", rng.choice([2, 3, 4]))], rng)
    if rng.random() < 0.3:
        page.click_on(setup[("pravila", -1)], rng)
    for p in range(1, 5):
        box = page.control("Ime_ID", p)
        if box["shown"] and box["usable"] and rng.random() < 0.4:
            page.click_on(box, rng)
            b.insert_text(rng.choice(NAMES))
    page.click_on(page.wait_usable("Pocetak"))
    walks = 0
    for _ in range(clicks):
        seen = page.look(PLAY)
        menu_open = seen[0]["shown"]
        weights = [weight(n, c, menu_open) for (n, _), c in zip(PLAY, seen)]
        (name, _), c = rng.choices(list(zip(PLAY, seen)), weights)[0]
        page.click_on(c, rng, MENU_BUTTON if name == "Picture1" else None)
        if name == "Cifra":
            b.insert_text(str(rng.choice([0, 5, 50, 120, 999, 12345])))
        if name == "Baci_kocke" and page.walking():
            walks += 1
            if rng.random() < 0.9:
                page.wait_walk()
    page.wait_walk()
    page.click_on(page.wait_usable("novaigra"))
    page.wait_usable("Pocetak")
    return walks


def memory_now(page, renderer):
    b = page.b
    b.call("HeapProfiler.collectGarbage")
    m = metrics(b)
    rss, own = resident(renderer)
    return {"heap": m["JSHeapUsedSize"], "wasm": b.js("wasmMemory.buffer.byteLength"), "resident": rss,
            "own": own}


def memory_over_games(url, games, clicks, seed):
    rng = random.Random(seed)
    rows = []
    with Browser() as b:
        page = Page(b, url)
        b.call("Performance.enable")
        b.call("HeapProfiler.enable")
        time.sleep(2.0)  # the service worker keeps the site meanwhile
        renderer = page_renderer(b)
        rows.append(("loaded", memory_now(page, renderer)))
        for g in range(1, games + 1):
            t0 = time.monotonic()
            walks = play_game(page, rng, clicks)
            rows.append(("game %d" % g, memory_now(page, renderer)))
            note("  game %d: %d walks, %.0f s" % (g, walks, time.monotonic() - t0))
    return rows


def slope(values):
    """Least-squares growth per step."""
    n = len(values)
    mx, my = (n - 1) / 2, statistics.fmean(values)
    return sum((i - mx) * (v - my) for i, v in enumerate(values)) / sum((i - mx) ** 2 for i in range(n))


# ---- the figures ----

def main():
    parser = argparse.ArgumentParser(description="The web page's figures.")
    parser.add_argument("site", nargs="?", help="the built site (build-web/site)",
                        default=os.path.join(os.environ.get("VZ_WEB_BUILD", os.path.join(ROOT, "build-web")), "site"))
    parser.add_argument("--desktop", default=os.environ.get("VZ_BUILD", os.path.join(ROOT, "build")),
                        help="the desktop build whose start-up stands beside the page's (build)")
    parser.add_argument("--loads", type=int, default=10, help="cold loads, of which the median (10)")
    parser.add_argument("--fields", type=int, default=80, help="fields the tokens walk at least (80)")
    parser.add_argument("--games", type=int, default=10, help="games of random clicks (10)")
    parser.add_argument("--clicks", type=int, default=150, help="random clicks in each game (150)")
    parser.add_argument("--seed", type=int, default=1, help="of the random clicks (1)")
    parser.add_argument("--only", default="size,load,walk,memory", help="the parts to measure (all four)")
    args = parser.parse_args()
    parts = args.only.split(",")
    sys.stdout.reconfigure(line_buffering=True)
    if not os.path.isfile(os.path.join(args.site, "vendaria.wasm")):
        raise SystemExit("no site in %s: build it first (scripts/web --build-only)" % args.site)
    print("uptime before: " + open("/proc/loadavg").read().strip())

    if "size" in parts:
        kinds, whole = site_size(args.site)
        print()
        print("the site's size (gzip at level 9, file by file):")
        print("  %-48s %5s %12s %12s" % ("", "files", "as it lies", "gzip -9"))
        for kind in [k for k, _ in KINDS] + [PAGE_FILES]:
            n, raw, packed = kinds.get(kind, [0, 0, 0])
            print("  %-48s %5d %12s %12s" % (kind, n, kib(raw), kib(packed)))
        total = [sum(r[i] for r in kinds.values()) for i in range(3)]
        print("  %-48s %5d %12s %12s" % ("together", total[0], mib(total[1]), mib(total[2])))
        print("  %-48s %5s %12s %12s  at most 0.8 MiB %s" % ("the whole site as one tar.gz", "", "", mib(whole),
                                                             "ok" if max(whole, total[2]) <= 0.8 * MIB else "MISSED"))

    with SiteServer(args.site) as server:
        url = server.url + "/"
        if "load" in parts:
            loads = []
            for i in range(args.loads):
                loads.append(cold_load(url))
                note("  load %d: %.0f ms" % (i + 1, loads[-1]["shown"] * 1000))
            med = {k: statistics.median(r[k] for r in loads) for k in loads[0]}
            print()
            print("cold load, fresh profile, headless Chromium, medians of %d:" % len(loads))
            print("  from the navigation's start:")
            print("    %-44s %7.0f ms" % ("the document in", med["document"] * 1000))
            print("    %-44s %7.0f ms" % ("the fonts, pictures, bell and program in", med["files"] * 1000))
            print("    %-44s %7.0f ms" % ("the setup panel drawn", med["drawn"] * 1000))
            print("    %-44s %7.0f ms  at most 1 s %s" % ("the setup panel on the screen", med["shown"] * 1000,
                                                           "ok" if med["shown"] <= 1.0 else "MISSED"))
            shown = [r["shown"] * 1000 for r in loads]
            print("    %-44s %7.0f to %.0f ms" % ("  fastest and slowest on the screen", min(shown), max(shown)))
            print("  %-46s %7.0f ms" % ("from starting the browser, on the screen", med["from start"] * 1000))
            game, minimal = figures.programs(args.desktop)
            if not os.environ.get("DISPLAY"):
                print("  the desktop program's start-up left out: no X server (bench/web_figures starts one)")
            elif not os.path.isfile(game):
                print("  the desktop program's start-up left out: no %s (bench/figures builds it)" % game)
            else:
                print("  the desktop program, from its start to its first shown window (bench/figures' measure,")
                if os.path.isfile(minimal):
                    g_t, _, m_t, _ = figures.start_ups(args.desktop)
                    print("  %d start-ups, medians): the game %.0f ms, the minimal Qt window %.0f ms" % (
                        figures.RUNS, g_t * 1000, m_t * 1000))
                else:
                    # The minimal window is built only with the benchmarks (bench/figures), the game
                    # with every build: without the yardstick the game's start-up still stands.
                    g_t = statistics.median(figures.start_up(game)[0] for _ in range(figures.RUNS))
                    print("  %d start-ups, median): the game %.0f ms; the minimal Qt window left out: no %s"
                          " (bench/figures builds it)" % (figures.RUNS, g_t * 1000, minimal))

        if "walk" in parts:
            idle, walk = walk_processor(url, args.fields)
            print()
            print("processor while a token walks: %d walks, %d fields by the dice, %.1f s" % (
                walk["walks"], walk["fields"], walk["wall"]))
            share = sum(walk["by kind"].values()) / walk["wall"]
            print("  %-46s %6.2f %% of one core  at most 5 %% %s" % ("all the browser's processes", share * 100,
                                                                  "ok" if share <= 0.05 else "MISSED"))
            for kind, cpu in sorted(walk["by kind"].items(), key=lambda kv: -kv[1]):
                print("    %-44s %6.2f %%" % (kind, cpu / walk["wall"] * 100))
            print("  %-46s %6.2f %%" % ("the renderer's main thread busy", walk["task"] / walk["wall"] * 100))
            print("  %-46s %6.2f %%" % ("  of which scripts and WebAssembly", walk["script"] / walk["wall"] * 100))
            print("  %-46s %6.2f %%" % ("standing idle, all processes: before any press", idle[0] * 100))
            print("  %-46s %6.2f %%" % ("  the game started (the bell's sound at rest)", idle[1] * 100))
            print("  %-46s %6.2f %%" % ("the yardstick: a square stepping every 25 ms",
                                        yardstick_processor(min(walk["wall"], 10.0)) * 100))

        if "memory" in parts:
            rows = memory_over_games(url, args.games, args.clicks, args.seed)
            print()
            print("memory after games of random clicks (%d clicks each, seed %d), after a forced collection:" % (
                args.clicks, args.seed))
            print("  %-10s %12s %12s %14s %16s" % ("", "JS heap", "WebAssembly", "renderer RSS", "its own pages"))
            for name, m in rows:
                print("  %-10s %12s %12s %14s %16s" % (name, mib(m["heap"]), mib(m["wasm"]), mib(m["resident"]),
                                                       mib(m["own"])))
            games = [m for name, m in rows[1:]]
            if len(games) >= 3:
                print("  growth per game over games 1 to %d (least squares):" % len(games))
                for key, label in (("heap", "JS heap"), ("wasm", "WebAssembly"), ("resident", "renderer RSS"),
                                   ("own", "its own pages")):
                    print("    %-14s %+8.1f KiB" % (label, slope([m[key] for m in games]) / 1024))

    print()
    print("uptime after: %s; on %s, %d cores, %s" % (open("/proc/loadavg").read().strip(), os.uname().machine,
                                                     os.cpu_count(), time.strftime("%Y-%m-%d")))


if __name__ == "__main__":
    main()
