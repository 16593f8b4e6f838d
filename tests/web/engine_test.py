#!/usr/bin/python3
# engine_test.py: the game's web page in the browser engines beside Chromium: Firefox (Gecko)
# over WebDriver BiDi, and WebKitGTK's MiniBrowser (WebKit, the engine of Safari and of every
# browser on iPad and iPhone) through WebKitWebDriver. Each engine plays what players do first:
# a game started by clicks and rolled, Croatian names typed, the language switched and kept,
# offline play once loaded and the bell heard; and its canvas is held beside Chromium's in the
# snapshot tool's states. Where to click is read from the page's own account of its controls
# (Module.vzControl), as in page_test.py.
#
#   engine_test.py [--list] [unittest's arguments]
#
# VZ_SITE names the built site (build-web/site) and VZ_SNAPSHOT_SITE the snapshot tool's page
# (build-web/snapshot). --list prints every case, one a line, for CTest. A missing engine fails
# the case: scripts/test installs them all.
import base64
import io
import json
import os
import sys
import time
import unittest

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402
from firefox import Firefox  # noqa: E402
from name_marks import PAIRS, marks_above  # noqa: E402
from sound_server import HEARD, SoundServer  # noqa: E402
from watching_server import WatchingServer  # noqa: E402
from webkit import WebKit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SITE = os.environ.get("VZ_SITE", os.path.join(HERE, "..", "..", "build-web", "site"))
SNAPSHOT_SITE = os.environ.get("VZ_SNAPSHOT_SITE", os.path.join(HERE, "..", "..", "build-web", "snapshot"))
LANGUAGE_KEY = "Settings/LangM"
ENTER, ARROW_DOWN, CONTROL = "\ue007", "\ue015", "\ue009"  # WebDriver's codes of those keys

# The game has drawn its window with the setup panel.
READY = ("typeof Module === 'object' && !!Module.vzControl && !document.getElementById('window').hidden"
         " && !!(Module.vzControl('Picture3', -1) || {}).shown")

# Whether a picture of the game's artwork is drawn on the canvas somewhere within a control's
# place, pixel for pixel (its see-through pixels aside).
PICTURE_DRAWN = r"""((name, place) => {
  const picture = Module.vzPictures.get(name);
  const own = document.createElement('canvas');
  own.width = picture.width;
  own.height = picture.height;
  own.getContext('2d').drawImage(picture, 0, 0);
  const want = own.getContext('2d').getImageData(0, 0, picture.width, picture.height).data;
  const r = window.devicePixelRatio;
  const x0 = Math.round(place.x * r), y0 = Math.round(place.y * r);
  const w = Math.round(place.width * r), h = Math.round(place.height * r);
  const have = document.getElementById('vendaria').getContext('2d').getImageData(x0, y0, w, h).data;
  for (let y = 0; y + picture.height <= h; ++y)
    for (let x = 0; x + picture.width <= w; ++x) {
      let same = true;
      for (let j = 0; j < picture.height && same; ++j)
        for (let i = 0; i < picture.width; ++i) {
          const a = ((y + j) * w + x + i) * 4, b = (j * picture.width + i) * 4;
          if (want[b + 3] < 255) continue;
          if (have[a] !== want[b] || have[a + 1] !== want[b + 1] || have[a + 2] !== want[b + 2]) {
            same = false;
            break;
          }
        }
      if (same) return true;
    }
  return false;
})"""

# The snapshot tool's states held beside Chromium's, in both languages: the setup panel with the
# help text, a game well under way, the business panel with the amount box, the names of carons
# in the framed labels, and an information panel.
STATES = ("setup_2", "play_board", "business_buy", "capital_marks", "info_country")
# How near an engine's canvas must come to Chromium's: the yardstick the page is held to beside
# the desktop (side_by_side.py). The board's pictures must be exact but for the smoothed edges of
# the round marks; the texts differ by the engines' own glyph drawing.
BOARD_EXACT = 0.98
BOARD_WORST = 16
WINDOW_CLOSE = 0.90
RING = 77  # the outer ring of fields, where the board's pictures lie, in the window's pixels
# A text's ink may lie a pixel outside the box it is drawn in, as the layout has it in Chromium
# and on the desktop (a letter's side bearing, a descender on the box's last row).
INK_SLACK = 1.0


def compare(engine, chromium):
    """The board's pictures as the share of their pixels exactly Chromium's and the largest
    difference there; the whole window as the share of pixels within 16 levels of Chromium's."""
    channels = ImageChops.difference(engine, chromium).split()
    worst = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    size = worst.size[0]
    ring = Image.new("L", worst.size, 255)
    ring.paste(0, (RING, RING, size - RING, size - RING))
    ring_pixels = ring.histogram()[255]
    ring_worst = ImageChops.multiply(worst, ring)
    exact = ring_pixels - sum(ring_worst.histogram()[1:])
    return {"board_exact": exact / ring_pixels,
            "board_worst": max(i for i, n in enumerate(ring_worst.histogram()) if n),
            "window_close": sum(worst.histogram()[:17]) / (size * size)}


def misfits(texts):
    """The texts whose ink does not lie within the box they were drawn in. The player names made
    of one letter eight times over (the snapshot tool's widest names) are wider than their label
    in every engine and on the desktop too, and are only held to their box's height."""
    out = []
    for t in texts:
        clip, ink = t["clip"], t["ink"]
        if not clip:
            continue
        across = len(set(t["text"].strip())) > 1
        if (ink[1] < clip[1] - INK_SLACK or ink[3] > clip[3] + INK_SLACK
                or across and (ink[0] < clip[0] - INK_SLACK or ink[2] > clip[2] + INK_SLACK)):
            out.append("%r at %s in %s" % (t["text"], [round(v, 1) for v in ink], clip))
    return out


def canvas_picture(b):
    url = b.js("document.getElementById('vendaria').toDataURL('image/png')")
    return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")


class EngineCase(unittest.TestCase):
    """The page in one engine: a sound server of the case's own that the browser plays into, the
    site served with the tests' watcher, and a fresh browser with nothing stored, whose language
    is English, opened on the page."""

    Engine = None

    def setUp(self):
        self.sound = SoundServer()
        self.addCleanup(self.sound.stop)
        self.server = WatchingServer(SITE).__enter__()
        self.addCleanup(self.server.stop)
        self.b = self.Engine(env=dict(os.environ, **self.sound.client_env))
        self.addCleanup(self.b.close)
        self.open_page()

    def tearDown(self):
        # Cleanups run after this: the browser is still there to be asked.
        said = self.b.js("typeof vzWatch === 'object' ? vzWatch.said : []")
        self.assertEqual([], said, "the page reported errors or warnings")
        self.assertEqual([], self.b.js("typeof vzWatch === 'object' ? vzWatch.refused : []"),
                         "the page's security policy refused something")
        if isinstance(self.b, Firefox):
            self.assertEqual([], self.b.console(("error", "warn")), "Firefox's console has errors or warnings")

    # ---- the page and the window ----

    def open_page(self):
        self.b.goto(self.server.url + "/")
        self.b.wait_for(READY, 60)

    def reload(self):
        self.b.reload()
        self.b.wait_for(READY, 60)

    def control(self, name, index=-1):
        c = self.b.js("Module.vzControl(%s, %d)" % (json.dumps(name), index))
        self.assertIsNotNone(c, "the window has no %s(%d)" % (name, index))
        return c

    def until(self, name, condition, index=-1, timeout=30):
        """Waits until a condition on what the window shows of a control (`c`) holds."""
        self.b.wait_for("(c => !!c && !!(%s))(Module.vzControl(%s, %d))" % (condition, json.dumps(name), index),
                        timeout)
        return self.control(name, index)

    def point(self, name, index=-1):
        c = self.control(name, index)
        box = self.b.js("document.getElementById('vendaria').getBoundingClientRect().toJSON()")
        scale = box["width"] / self.control("frmVendaria")["width"]
        return box["x"] + (c["x"] + c["width"] / 2) * scale, box["y"] + (c["y"] + c["height"] / 2) * scale

    def click(self, name, index=-1):
        self.b.click(*self.point(name, index))

    def painted(self):
        self.b.js("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def start_game(self):
        self.click("Pocetak")
        self.until("Baci_kocke", "c.shown && c.usable")

    def roll(self):
        """Rolls the dice by a click and waits out the walk; the faces thrown."""
        self.click("Baci_kocke")
        self.until("Picture2", "c.own.Prva_kockaa !== 'None' && c.own.Druga_kockaa !== 'None'")
        self.until("Timer1", "c.interval === 0")
        dice = self.until("Picture2", "c.usable")
        return dice, [int(dice["own"][d].split("(")[1].rstrip(")")) for d in ("Prva_kockaa", "Druga_kockaa")]

    def assert_dice_drawn(self, dice, faces):
        self.painted()
        for face in faces:
            self.assertTrue(self.b.js("%s('zuta_kocka_%d', %s)" % (PICTURE_DRAWN, face, json.dumps(dice))),
                            "the die %d is not drawn" % face)

    def type_name(self, index, name):
        self.click("Ime_ID", index)
        self.b.chord(CONTROL, "a")
        self.b.keys(name)
        self.until("Ime_ID", "c.text === %s" % json.dumps(name), index=index)
        self.assertEqual(name, self.b.js("document.activeElement.value"))

    # ---- the cases ----

    def test_game_started_by_clicks_and_rolled(self):
        self.assertTrue(self.b.js("document.fonts.check('11px VendariaSans') && document.fonts.check('bold 11px"
                                  " VendariaSans')"), "the bundled fonts are not loaded")
        self.start_game()
        self.assertEqual(" Player 1", self.control("Picture2")["own"]["Ime_tekucegg"])
        dice, faces = self.roll()
        self.assertNotEqual(" Roll the dices to start a game!", self.control("Tekst_poruke")["caption"])
        self.assert_dice_drawn(dice, faces)

    def test_typed_croatian_names(self):
        # Each mark over a capital shows whole in the box, told by its pixels.
        for marked, plain in PAIRS:
            with self.subTest(marked=marked):
                self.type_name(1, marked)
                self.type_name(2, plain)
                self.b.js("document.activeElement.blur()")
                self.painted()
                above, rise = marks_above(self.b, self.point("Ime_ID", 1), self.point("Ime_ID", 2), marked, plain)
                self.assertGreaterEqual(above, rise - 1, "the mark of %s is cut" % marked[0])
        self.type_name(1, "Željka")
        self.type_name(2, "Đurđica")
        self.start_game()
        self.assertEqual(" Željka", self.control("Picture1", 1)["own"]["Imee"])
        self.assertEqual(" Đurđica", self.control("Picture1", 2)["own"]["Imee"])

    def test_language_switched_stored_and_kept_over_a_reload(self):
        self.click("Combo1")
        self.b.wait_for("document.activeElement && document.activeElement.tagName === 'SELECT'")
        self.b.keys([ARROW_DOWN, ENTER])
        self.until("Combo1", "c.listIndex === 1")
        self.assertEqual("1", self.b.js("localStorage.getItem(%s)" % json.dumps(LANGUAGE_KEY)))
        self.assertEqual("2 igrača", self.control("Odabir", 2)["caption"])
        self.reload()
        self.assertEqual(1, self.control("Combo1")["listIndex"])
        self.start_game()
        self.assertEqual(" Bacite kockice za početak igranja!", self.control("Tekst_poruke")["caption"])

    def test_plays_offline_once_loaded(self):
        self.b.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active && !!navigator.serviceWorker.controller)",
                        60)
        index = self.b.js("fetch('files.json').then((r) => r.json())")
        self.assertEqual(["vendaria-" + index["version"]], self.b.js("caches.keys()"))
        self.server.stop()
        self.reload()
        self.start_game()
        dice, faces = self.roll()
        self.assert_dice_drawn(dice, faces)

    def test_refused_click_rings_the_bell(self):
        self.start_game()
        self.assertEqual([], self.b.js("vzWatch.bells"), "a click the game allows rang the bell")
        # A flag clicked while no player's menu is open shows the field but cannot choose it.
        self.sound.wait_flowing()
        moment = time.monotonic()
        self.click("Zastava", 2)
        self.until("Info_terena", "c.shown")
        self.assertGreater(self.sound.heard_since(moment), HEARD, "the bell was not heard")
        self.b.wait_for("vzWatch.bells.length === 1 && vzWatch.bells[0].end !== null")

    def test_canvas_beside_chromium(self):
        # The engine's own canvas and the texts it drew, state by state; then Chromium's.
        server = WatchingServer(SNAPSHOT_SITE).__enter__()
        self.addCleanup(server.stop)
        pages = ["%s/snapshot.html?state=%s&lang=%d" % (server.url, s, lang) for s in STATES for lang in (0, 1)]
        drawn = {}
        for url in pages:
            self.b.goto(url)
            self.assertEqual("yes", self.b.wait_for("document.body.dataset.drawn", 60), url)
            drawn[url] = canvas_picture(self.b), self.b.js("vzWatch.texts")
        with Browser() as chromium:
            for url in pages:
                chromium.goto(url)
                chromium.wait_for("document.body.dataset.drawn", 60)
                picture, texts = drawn[url]
                with self.subTest(page=url.split("?")[1]):
                    figures = compare(picture, canvas_picture(chromium))
                    print("%s %s: board exact %.2f %% (at most %d levels off), window within 16 levels %.2f %%"
                          % (type(self).__name__, url.split("?")[1], 100 * figures["board_exact"],
                             figures["board_worst"], 100 * figures["window_close"]))
                    self.assertGreaterEqual(figures["board_exact"], BOARD_EXACT)
                    self.assertLessEqual(figures["board_worst"], BOARD_WORST)
                    self.assertGreaterEqual(figures["window_close"], WINDOW_CLOSE)
                    self.assertTrue(texts, "no text drawn")
                    self.assertEqual([], misfits(texts), "texts that do not fit their boxes")
        self.b.goto("about:blank")


class FirefoxPage(EngineCase):
    Engine = Firefox


class WebKitPage(EngineCase):
    Engine = WebKit


def cases():
    loader = unittest.TestLoader()
    for cls in (FirefoxPage, WebKitPage):
        for name in loader.getTestCaseNames(cls):
            yield "%s.%s" % (cls.__name__, name)


if __name__ == "__main__":
    if "--list" in sys.argv[1:]:
        print("\n".join(cases()))
        sys.exit(0)
    unittest.main()
