#!/usr/bin/python3
# page_test.py: the game's web page as players meet it: the site served by a real static web
# server, in a real headless Chromium, played with the mouse, by touch, by typing and pasting.
# Where to click and what the window shows are read from the page's own account of its
# controls (Module.vzControl), never from places written into the tests.
#
#   page_test.py [--list] [unittest's arguments]
#
# VZ_SITE names the built site (build-web/site), VZ_ASSETS the game's artwork and fonts
# (assets/ of the source tree): what the page shows is held against the artwork itself, never
# against the site's own copy of it. --list prints every case, one a line, for CTest. Without a
# Chromium every case fails; scripts/test installs it.
import base64
import collections
import io
import json
import os
import sys
import time
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, find_chromium  # noqa: E402
from name_marks import PAIRS, marks_above  # noqa: E402
from site_server import SiteServer  # noqa: E402

SITE = os.environ.get("VZ_SITE", os.path.join(os.path.dirname(__file__), "..", "..", "build-web", "site"))
ASSETS = os.environ.get("VZ_ASSETS", os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
LANGUAGE_KEY = "Settings/LangM"

# Added to every page before its own scripts run: it notes each sound the page starts (when,
# how long it is, and when it ended), every element put into the page, the kinds of
# pointer pressed, whatever the page's security policy refused, and every font the window's
# canvas draws a text in.
WATCH = r"""
window.vzWatch = {bells: [], tags: [], pointers: [], refused: [], fonts: new Set()};
(() => {
  const fillText = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (...args) {
    if (this.canvas.id === 'vendaria') vzWatch.fonts.add(this.font);
    return fillText.apply(this, args);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const bell = {at: performance.now(), end: null, length: this.buffer ? this.buffer.duration : 0};
    vzWatch.bells.push(bell);
    this.addEventListener('ended', () => { bell.end = performance.now(); });
    return start.apply(this, args);
  };
  new MutationObserver((records) => {
    for (const r of records)
      for (const n of r.addedNodes)
        if (n.nodeType === Node.ELEMENT_NODE) vzWatch.tags.push(n.tagName);
  }).observe(document, {childList: true, subtree: true});
  addEventListener('pointerdown', (e) => vzWatch.pointers.push(e.pointerType), true);
  document.addEventListener('securitypolicyviolation',
                            (e) => vzWatch.refused.push(e.violatedDirective + ' ' + e.blockedURI));
})();
"""

# The game has drawn its window with the setup panel.
READY = ("typeof Module === 'object' && !!Module.vzControl && !document.getElementById('window').hidden"
         " && !!(Module.vzControl('Picture3', -1) || {}).shown")

# The game's artwork, decoded by the browser as the page decodes its own pictures (no
# conversion of colours), from the files of the source tree that the test hands the page.
ARTWORK = r"""((pictures) => Promise.all(Object.entries(pictures).map(([name, data]) => {
  const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
  return createImageBitmap(new Blob([bytes], {type: 'image/png'}), {colorSpaceConversion: 'none'})
    .then((bitmap) => (window.vzArtwork = window.vzArtwork || new Map()).set(name, bitmap));
})).then(() => true))"""

# Where a picture of the game's artwork (or a part of it: x, y, width, height in the picture's
# pixels) is drawn on the canvas within a control's place, pixel for pixel, as a list of places
# in the window's pixels. Its see-through pixels, and those of the skins' key colour, magenta,
# show what lies beneath and are not compared.
FIND_PICTURE = r"""((name, place, part) => {
  const picture = window.vzArtwork.get(name);
  const [sx, sy, pw, ph] = part || [0, 0, picture.width, picture.height];
  const own = new OffscreenCanvas(pw, ph).getContext('2d');
  own.drawImage(picture, sx, sy, pw, ph, 0, 0, pw, ph);
  const want = own.getImageData(0, 0, pw, ph).data;
  const r = window.devicePixelRatio;
  const x0 = Math.round(place.x * r), y0 = Math.round(place.y * r);
  const w = Math.round(place.width * r), h = Math.round(place.height * r);
  const have = document.getElementById('vendaria').getContext('2d').getImageData(x0, y0, w, h).data;
  const found = [];
  for (let y = 0; y + ph <= h; ++y)
    for (let x = 0; x + pw <= w; ++x) {
      let same = true;
      for (let j = 0; j < ph && same; ++j)
        for (let i = 0; i < pw; ++i) {
          const a = ((y + j) * w + x + i) * 4, b = (j * pw + i) * 4;
          if (want[b + 3] < 255 || (want[b] === 255 && want[b + 1] === 0 && want[b + 2] === 255)) continue;
          if (have[a] !== want[b] || have[a + 1] !== want[b + 1] || have[a + 2] !== want[b + 2]) {
            same = false;
            break;
          }
        }
      if (same) found.push([(x0 + x) / r, (y0 + y) / r]);
    }
  return found;
})"""

# A text in each font the window's canvas has drawn in, beside the same text in the bundled face
# of its weight read from the source tree (loaded here under a name of its own) and in the
# browser's fallback, which the canvas draws when the page has no face of the name it asks for.
FACES = r"""(async (faces) => {
  for (const [weight, data] of Object.entries(faces))
    document.fonts.add(await new FontFace('VzSourceFace', Uint8Array.from(atob(data), (c) => c.charCodeAt(0)),
                                          {weight}).load());
  const sample = 'Vendaria ZUR: Roll the dices! 3500 Čedomir Šćepan Željko Đurđica';
  const drawn = (font) => {
    const c = new OffscreenCanvas(600, 32).getContext('2d');
    c.font = font;
    c.fillText(sample, 2, 22);
    return {width: c.measureText(sample).width, pixels: c.getImageData(0, 0, 600, 32).data.join()};
  };
  return [...vzWatch.fonts].map((font) => {
    const size = /^(.*\d+(?:\.\d+)?px)\s/.exec(font)[1];
    const page = drawn(font), source = drawn(size + ' VzSourceFace'), fallback = drawn(size + ' VzNoSuchFace');
    return {font, bold: /bold|[6-9]00/.test(size), page: page.width, source: source.width,
            fallback: fallback.width, pageDrawsTheSource: page.pixels === source.pixels,
            fallbackDrawsTheSource: fallback.pixels === source.pixels};
  });
})"""

# Where the first player's token stands on a field of the top row, the jail corner or the
# first fields of the right column, in the window's pixels: the board's own places, in twips.
def token_spot(field):
    if field <= 10:
        x, y = 916 * field - 48, 288
    elif field == 11:
        x, y = 9698, 698
    else:
        x, y = 9986, 916 * (field - 10) - 48
    return [round(x / 15 + 1e-9), round(y / 15 + 1e-9)]


class PageCase(unittest.TestCase):
    """One static web server and one browser for the whole class; every case opens the page
    afresh, with nothing stored, in a browser whose language is English."""

    width, height, touch = 1024, 768, False

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(SITE).__enter__()
        cls.addClassCleanup(cls.server.stop)
        # As an ordinary browser: sound only after the player's first gesture.
        cls.b = Browser(cls.width, cls.height, touch=cls.touch,
                        extra_args=["--autoplay-policy=user-gesture-required"])
        cls.addClassCleanup(cls.b.close)
        cls.b.call("Network.enable")
        cls.b.before_load(WATCH)
        cls.b.call("Browser.grantPermissions", origin=cls.server.url,
                   permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        cls.user_agent = cls.b.call("Browser.getVersion")["userAgent"]

    def setUp(self):
        self.b.set_viewport(self.width, self.height, 1, self.touch)
        self.set_browser_language("en-US,en")
        self.b.goto("about:blank")
        self.b.call("Storage.clearDataForOrigin", origin=self.server.url, storageTypes="all")
        self.b.events.clear()
        self.open_page()

    def tearDown(self):
        self.b.js("1")  # takes in what the browser still had to say
        thrown = [e["params"]["exceptionDetails"] for e in self.b.events if e["method"] == "Runtime.exceptionThrown"]
        self.assertEqual([], thrown, "the page threw")
        errors = [e["params"]["args"] for e in self.b.events
                  if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error"]
        self.assertEqual([], errors, "the page reported errors")
        if self.b.js("typeof vzWatch === 'object'"):
            self.assertEqual([], self.b.js("vzWatch.refused"), "the page's security policy refused something")

    # ---- the page ----

    def set_browser_language(self, languages):
        self.b.call("Network.setUserAgentOverride", userAgent=self.user_agent, acceptLanguage=languages)

    def open_page(self):
        self.b.goto(self.server.url + "/")
        self.wait(READY)

    def reload(self):
        self.b.reload()
        self.wait(READY)

    def wait(self, expression, timeout=30):
        return self.b.wait_for(expression, timeout)

    def find_picture(self, name, place, part=None):
        """Where the artwork's picture (or the part of it) is drawn within a place of the
        window; the picture is read from the source tree and handed to the page first."""
        if not self.b.js("!!window.vzArtwork && vzArtwork.has(%s)" % json.dumps(name)):
            with open(os.path.join(ASSETS, "img", name + ".png"), "rb") as f:
                data = base64.b64encode(f.read()).decode()
            self.b.js("%s(%s)" % (ARTWORK, json.dumps({name: data})))
        return self.b.js("%s(%s, %s, %s)" % (FIND_PICTURE, json.dumps(name), json.dumps(place), json.dumps(part)))

    def next_frame(self):
        """Waits until the page has drawn what it was asked to."""
        self.b.js("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def stored_language(self):
        return self.b.js("localStorage.getItem(%s)" % json.dumps(LANGUAGE_KEY))

    def element(self, css):
        """The place of an element of the page, in the page's pixels."""
        return self.b.js("(() => { const e = document.querySelector(%s); if (!e) return null;"
                         " const r = e.getBoundingClientRect(); return {x: r.left, y: r.top, width: r.width,"
                         " height: r.height, shown: !e.closest('[hidden]'), text: e.textContent}; })()"
                         % json.dumps(css))

    def page_at(self, x, y):
        """The element of the page at a place: its tag, its value (the chosen entry of a list)
        and its place."""
        return self.b.js("(() => { const e = document.elementFromPoint(%f, %f); const r = e.getBoundingClientRect();"
                         " return {tag: e.tagName, value: e.tagName === 'SELECT' ? e.options[e.selectedIndex].text"
                         " : e.value, place: [r.left, r.top, r.width, r.height]}; })()" % (x, y))

    # ---- the game's window ----

    def control(self, name, index=-1):
        c = self.b.js("Module.vzControl(%s, %d)" % (json.dumps(name), index))
        self.assertIsNotNone(c, "the window has no %s(%d)" % (name, index))
        return c

    def until(self, name, condition, index=-1, timeout=30):
        """Waits until a condition on what the window shows of a control (`c`) holds, and
        answers what it shows then."""
        self.wait("(c => !!c && !!(%s))(Module.vzControl(%s, %d))" % (condition, json.dumps(name), index), timeout)
        return self.control(name, index)

    def window_box(self):
        return self.element("#vendaria")

    def window_size(self):
        """The window's own size in its pixels, as the game has it."""
        window = self.control("frmVendaria")
        return window["width"], window["height"]

    def point(self, name, index=-1, dx=0.5, dy=0.5):
        """A place on a control, in the page's pixels, wherever the window stands and however
        it is scaled; dx and dy are the share of the control's width and height."""
        c = self.control(name, index)
        box = self.window_box()
        scale = box["width"] / self.window_size()[0]
        return box["x"] + (c["x"] + c["width"] * dx) * scale, box["y"] + (c["y"] + c["height"] * dy) * scale

    def click(self, name, index=-1):
        self.b.click(*self.point(name, index))

    def tap(self, name, index=-1):
        self.b.tap(*self.point(name, index))

    def key(self, key, code, vk, modifiers=0, commands=()):
        self.b.call("Input.dispatchKeyEvent", type="rawKeyDown", key=key, code=code, windowsVirtualKeyCode=vk,
                    modifiers=modifiers, commands=list(commands))
        self.b.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=vk,
                    modifiers=modifiers)

    def select_all(self):
        self.key("a", "KeyA", 65, modifiers=2, commands=["selectAll"])

    def paste(self, text):
        self.b.js("navigator.clipboard.writeText(%s)" % json.dumps(text))
        self.key("v", "KeyV", 86, modifiers=2, commands=["paste"])

    def choose_language(self, index):
        """Opens the language list as a player does and steps to the entry."""
        self.click("Combo1")
        self.wait("document.activeElement && document.activeElement.tagName === 'SELECT'")
        now = self.control("Combo1")["listIndex"]
        for _ in range(abs(index - now)):
            if index > now:
                self.key("ArrowDown", "ArrowDown", 40)
            else:
                self.key("ArrowUp", "ArrowUp", 38)
        self.key("Enter", "Enter", 13)
        self.until("Combo1", "c.listIndex === %d" % index)

    def start_game(self, players=2):
        self.click("Odabir", players)
        self.click("Pocetak")
        self.until("Baci_kocke", "c.shown && c.usable")

    def assert_whole_on_page(self):
        box = self.window_box()
        page = self.b.js("[innerWidth, innerHeight]")
        self.assertGreaterEqual(box["x"], 0)
        self.assertGreaterEqual(box["y"], 0)
        self.assertLessEqual(box["x"] + box["width"], page[0] + 0.01)
        self.assertLessEqual(box["y"] + box["height"], page[1] + 0.01)
        return box


class GamePage(PageCase):

    def test_start_up_shows_the_setup_panel(self):
        box = self.assert_whole_on_page()
        width, height = self.window_size()
        self.assertEqual((width, height), (box["width"], box["height"]), "shown at its own size")
        self.assertAlmostEqual((1024 - width) / 2, box["x"], delta=1)
        # Texts are drawn in the bundled faces: in every font the window's canvas has drawn a
        # text in, regular and bold, a text is the same, pixel for pixel, as in the bundled
        # face read from the source tree, and not what the browser draws in its fallback.
        faces = {}
        for weight, file in (("normal", "tahoma.ttf"), ("bold", "tahoma_bold.ttf")):
            with open(os.path.join(ASSETS, "fonts", file), "rb") as f:
                faces[weight] = base64.b64encode(f.read()).decode()
        fonts = self.b.js("%s(%s)" % (FACES, json.dumps(faces)))
        self.assertEqual({False, True}, {f["bold"] for f in fonts}, "the setup panel has regular and bold texts")
        for f in fonts:
            self.assertFalse(f["fallbackDrawsTheSource"], "the fallback cannot be told from " + f["font"])
            self.assertNotEqual(f["source"], f["fallback"], f["font"])
            self.assertEqual(f["source"], f["page"], "a text's width in " + f["font"])
            self.assertTrue(f["pageDrawsTheSource"], f["font"] + " is not the bundled face")
        self.assertTrue(self.control("Pocetak")["usable"])
        self.assertFalse(self.control("Baci_kocke")["shown"])
        self.assertEqual(0, self.control("Combo1")["listIndex"])
        self.assertEqual("0", self.stored_language())
        # The board's pictures are drawn where the window's layout puts them.
        token = self.control("Slicica", 1)
        self.assertTrue(self.find_picture("token_1", token))
        # The name boxes are the page's own inputs, laid exactly over the window's boxes; the
        # list of languages likewise. A hidden box leaves no input in its place.
        for name, index, tag, value in (("Ime_ID", 1, "INPUT", "Player 1"), ("Ime_ID", 2, "INPUT", "Player 2"),
                                        ("Combo1", -1, "SELECT", "English")):
            c = self.control(name, index)
            found = self.page_at(*self.point(name, index))
            self.assertEqual((tag, value), (found["tag"], found["value"]), name)
            self.assertEqual([box["x"] + c["x"], box["y"] + c["y"], c["width"], c["height"]], found["place"], name)
        self.assertFalse(self.control("Ime_ID", 3)["shown"])
        self.assertEqual("CANVAS", self.page_at(*self.point("Ime_ID", 3))["tag"])
        # Everything came from the site itself.
        origin = self.server.url + "/"
        fetched = [e["params"]["request"]["url"] for e in self.b.events if e["method"] == "Network.requestWillBeSent"]
        self.assertTrue(fetched)
        self.assertEqual([], [u for u in fetched if not u.startswith((origin, "data:", "blob:"))])

    def test_two_player_game_started_by_clicks(self):
        self.click("Odabir", 4)
        self.until("Ime_ID", "c.shown", index=4)
        self.start_game(players=2)
        self.assertFalse(self.control("Picture3")["shown"])
        for p, shown in ((1, True), (2, True), (3, False), (4, False)):
            panel = self.control("Picture1", p)
            self.assertEqual(shown, panel["shown"], p)
            if shown:
                self.assertEqual(" Player %d" % p, panel["own"]["Imee"])
                self.assertEqual(" 3500", panel["own"]["Kapital_ll"])
        self.assertEqual(" Player 1", self.control("Picture2")["own"]["Ime_tekucegg"])
        self.assertEqual(" Roll the dices to start a game!", self.control("Tekst_poruke")["caption"])

    def test_roll_walks_the_token_to_the_end_with_the_dice_shown(self):
        self.start_game()
        start = self.control("Igracx", 0)
        # Where the token stands, noted by the page itself as it goes, so that the walk is seen
        # step by step while the page stays alive.
        self.b.js("window.vzSteps = []; setInterval(() => { const t = Module.vzControl('Igracx', 0);"
                  " const last = vzSteps[vzSteps.length - 1];"
                  " if (!last || last[0] !== t.x || last[1] !== t.y) vzSteps.push([t.x, t.y]); }, 4)")
        self.click("Baci_kocke")
        self.until("Picture2", "c.own.Prva_kockaa !== 'None' && c.own.Druga_kockaa !== 'None'")
        self.until("Timer1", "c.interval === 0")
        self.until("Picture2", "c.usable")
        dice = self.control("Picture2")
        faces = [int(dice["own"][d].split("(")[1].rstrip(")")) for d in ("Prva_kockaa", "Druga_kockaa")]
        steps = self.b.js("vzSteps")
        self.assertEqual([start["x"], start["y"]], steps[0])
        self.assertIn(token_spot(1 + sum(faces)), steps, "the token never stood on the field of %s" % faces)
        self.assertGreater(len(steps), 2, "the walk was not seen on its way")
        self.assertNotEqual(" Roll the dices to start a game!", self.control("Tekst_poruke")["caption"])
        # The dice panel shows the two faces thrown.
        self.next_frame()
        for face in faces:
            self.assertTrue(self.find_picture("zuta_kocka_%d" % face, dice), "the die %d is not drawn" % face)

    def test_skinned_button_sinks_while_held_and_lets_presses_through_its_corners(self):
        self.start_game()
        roll = self.control("Baci_kocke")
        box = self.window_box()

        def looks():
            """The looks of the skin (columns of skin 0) whose left end is drawn at the
            button's left end."""
            self.next_frame()
            return [look for look, column in (("raised", 0), ("sunken", 72))
                    if [roll["x"], roll["y"]] in self.find_picture("skin_0", roll, [column, 0, 15, 24])]

        self.assertEqual(["raised"], looks())
        # The see-through corner of the skin: the press goes to what lies beneath the button.
        corner = (box["x"] + roll["x"] + 1.5, box["y"] + roll["y"] + 1.5)
        self.b.mouse("mouseMoved", *corner, button="none")
        self.b.mouse("mousePressed", *corner)
        self.assertEqual(["raised"], looks())
        self.b.mouse("mouseReleased", *corner)
        self.assertEqual(0, self.control("Timer1")["interval"], "a press on the corner rolled the dice")
        # Held down on its face, it is drawn sunken, and rolls at the release.
        middle = self.point("Baci_kocke")
        self.b.mouse("mouseMoved", *middle, button="none")
        self.b.mouse("mousePressed", *middle)
        self.until("Baci_kocke", "c.own.Face === 'sunken'")
        self.assertEqual(["sunken"], looks())
        self.b.mouse("mouseReleased", *middle)
        self.until("Picture2", "c.own.Prva_kockaa !== 'None'")

    def test_player_panels_show_their_tooltips(self):
        self.start_game()
        panel = self.control("Picture1", 1)
        box = self.window_box()
        # Over the panel's picture button and over its capital, each with its own tip: a pale
        # box under the pointer, drawn on the window.
        for dx, dy in ((16, 16), (50, 46)):
            x, y = box["x"] + panel["x"] + dx, box["y"] + panel["y"] + dy
            self.b.mouse("mouseMoved", x, y, button="none")
            self.wait("(() => { const d = document.getElementById('vendaria').getContext('2d')"
                      ".getImageData(%d, %d, 1, 1).data; return d[0] === 255 && d[1] === 255 && d[2] === 220; })()"
                      % (panel["x"] + dx + 3, panel["y"] + dy + 20), 10)

    def test_refused_click_plays_the_bell(self):
        self.start_game()
        self.assertEqual([], self.b.js("vzWatch.bells"), "a click the game allows rang the bell")
        # A flag clicked while no player's menu is open shows the field but cannot choose it.
        self.click("Zastava", 2)
        self.until("Info_terena", "c.shown")
        # It sounds, and to its end: the game's own bell.
        bells = self.wait("vzWatch.bells.length && vzWatch.bells[0].end !== null && vzWatch.bells")
        self.assertEqual(1, len(bells))
        with wave.open(os.path.join(SITE, "bell.wav")) as w:
            self.assertAlmostEqual(w.getnframes() / w.getframerate(), bells[0]["length"], delta=0.005)
        # A burst of refusals: never two bells at once.
        for _ in range(3):
            self.click("Zastava", 2)
        self.wait("vzWatch.bells.every((b) => b.end !== null)")
        bells = self.b.js("vzWatch.bells")
        for before, after in zip(bells, bells[1:]):
            self.assertGreaterEqual(after["at"], before["end"])

    def test_language_switch_is_stored(self):
        self.choose_language(1)
        self.assertEqual("1", self.stored_language())
        self.assertEqual("2 igrača", self.control("Odabir", 2)["caption"])
        self.assertEqual("Klasična pravila", self.control("pravila")["caption"])
        self.choose_language(0)
        self.assertEqual("0", self.stored_language())
        self.assertEqual("2 players", self.control("Odabir", 2)["caption"])

    def test_reload_restores_the_language(self):
        self.choose_language(1)
        self.reload()
        self.assertEqual(1, self.control("Combo1")["listIndex"])
        self.assertEqual("Hrvatski", self.page_at(*self.point("Combo1"))["value"])
        self.start_game()
        self.assertEqual(" Bacite kockice za početak igranja!", self.control("Tekst_poruke")["caption"])

    def test_stored_language_as_the_desktop_reads_it(self):
        # A Croatian browser: where the stored value leaves it to the user's language, the game
        # is Croatian; every value the game never writes, other than -1, means English.
        self.set_browser_language("hr-HR,hr")
        cases = [
            (None, 1, "1"),
            ("-1", 1, "1"),
            ("1", 1, "1"),
            (" +01 ", 1, "1"),
            ("0", 0, "0"),
            ("abc", 0, "0"),
            ("", 0, "0"),
            ("2", 0, "0"),
            ("+-1", 0, "0"),
            ("99999999999", 0, "0"),
        ]
        for stored, language, kept in cases:
            with self.subTest(stored=stored):
                if stored is None:
                    self.b.js("localStorage.removeItem(%s)" % json.dumps(LANGUAGE_KEY))
                else:
                    self.b.js("localStorage.setItem(%s, %s)" % (json.dumps(LANGUAGE_KEY), json.dumps(stored)))
                self.reload()
                self.assertEqual(language, self.control("Combo1")["listIndex"])
                self.assertEqual(kept, self.stored_language())

    def test_a_page_that_may_keep_nothing_still_plays(self):
        # Storage refused (a browser that blocks it for the site): the user's language decides
        # at every start, and the switch still changes the game for this visit.
        script = self.b.call("Page.addScriptToEvaluateOnNewDocument", source=(
            "Object.defineProperty(window, 'localStorage', {get() {"
            " throw new DOMException('The page may keep nothing', 'SecurityError'); }});"))["identifier"]
        try:
            self.set_browser_language("hr-HR,hr")
            self.reload()
            self.assertEqual(1, self.control("Combo1")["listIndex"])
            self.choose_language(0)
            self.assertEqual("2 players", self.control("Odabir", 2)["caption"])
            self.start_game()
        finally:
            self.b.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)

    def test_typed_names(self):
        # A name typed over the default one, and a name typed past the box's eight characters:
        # the box takes no more once full.
        for index, typed, kept in ((1, "Ana", "Ana"), (2, "Marijana12", "Marijana")):
            with self.subTest(typed=typed):
                self.click("Ime_ID", index)
                self.select_all()
                self.b.type_text(typed)
                self.until("Ime_ID", "c.text === %s" % json.dumps(kept), index=index)
                self.assertEqual(kept, self.b.js("document.activeElement.value"))
        self.start_game()
        self.assertEqual(" Ana", self.control("Picture1", 1)["own"]["Imee"])
        self.assertEqual(" Marijana", self.control("Picture1", 2)["own"]["Imee"])

    def test_pasted_or_dropped_names_lose_control_characters_then_keep_eight(self):
        cases = [
            ("Ana\nMarija", "AnaMarij"),
            ("12\r\n34\n56", "123456"),
            ("Ana\tMarija", "AnaMarij"),
            ("\u202eAB\u2066C\u0085D\u007fE\u2028F\u200eG\u061cHIJ", "ABCDEFGH"),
            ("Ćiro Šimić", "Ćiro Šim"),
            ("\U0001F600" * 10, "\U0001F600" * 8),
        ]
        for pasted, kept in cases:
            with self.subTest(pasted=pasted):
                self.click("Ime_ID", 1)
                self.select_all()
                self.paste(pasted)
                self.until("Ime_ID", "c.text === %s" % json.dumps(kept), index=1)
                self.assertEqual(kept, self.b.js("document.activeElement.value"))
        # Pasted behind what the box holds: the whole text is cleaned, then cut.
        self.click("Ime_ID", 2)
        self.select_all()
        self.b.type_text("Ana")
        self.until("Ime_ID", "c.text === 'Ana'", index=2)
        self.paste("Mari\nja")
        self.until("Ime_ID", "c.text === 'AnaMarij'", index=2)
        # Dropped into a box emptied first: the same rule.
        self.click("Ime_ID", 1)
        self.select_all()
        self.key("Delete", "Delete", 46)
        self.until("Ime_ID", "c.text === ''", index=1)
        x, y = self.point("Ime_ID", 1)
        data = {"items": [{"mimeType": "text/plain", "data": "Ana\nMarija"}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.b.call("Input.dispatchDragEvent", type=kind, x=x, y=y, data=data)
        self.until("Ime_ID", "c.text === 'AnaMarij'", index=1)

    def test_a_name_with_markup_is_only_drawn(self):
        for index, name in ((1, "<b>x</b>"), (2, "<i>y</i>")):
            self.click("Ime_ID", index)
            self.select_all()
            self.paste(name)
            self.until("Ime_ID", "c.text === %s" % json.dumps(name), index=index)
        self.start_game()
        self.assertEqual(" <b>x</b>", self.control("Picture1", 1)["own"]["Imee"])
        self.assertEqual(" <b>x</b>", self.control("Picture2")["own"]["Ime_tekucegg"])
        self.click("Baci_kocke")
        self.until("Timer1", "c.interval === 0 && Module.vzControl('Picture2', -1).usable")
        self.click("clos")
        self.wait("!document.getElementById('ended').hidden")
        tags = set(self.b.js("vzWatch.tags"))
        self.assertFalse(tags & {"B", "I"}, "a name went into the page as markup")
        self.assertNotIn("<b>", self.b.js("document.documentElement.outerHTML"))

    def test_close_button_ends_the_game_in_the_language_of_the_moment(self):
        cases = [
            # language, whether a token walks at the close, the page's words
            (0, False, "The game has ended.", "Play again"),
            (1, True, "Igra je završena.", "Igraj ponovo"),
        ]
        for language, walking, said, again in cases:
            with self.subTest(language=language, walking=walking):
                if language:
                    self.choose_language(language)
                self.start_game()
                if walking:
                    self.click("Baci_kocke")
                    self.until("Timer1", "c.interval > 0")
                self.click("clos")
                self.wait("!document.getElementById('ended').hidden")
                self.assertFalse(self.element("#window")["shown"])
                self.assertEqual(said, self.element("#ended-text")["text"])
                self.assertEqual(again, self.element("#again")["text"])
                self.assertTrue(self.b.js("document.activeElement === document.getElementById('again')"))
                button = self.element("#again")
                self.b.click(button["x"] + button["width"] / 2, button["y"] + button["height"] / 2)
                self.wait(READY)
                self.assertEqual(language, self.control("Combo1")["listIndex"])

    def test_minimised_window_waits_behind_its_title(self):
        before = self.window_box()
        self.click("min")
        self.wait("!!document.getElementById('window').closest('[hidden]')")
        restore = self.element("#restore")
        self.assertTrue(restore["shown"])
        self.assertIn("Vendaria ZUR", restore["text"])
        self.b.click(restore["x"] + restore["width"] / 2, restore["y"] + restore["height"] / 2)
        self.wait("!document.getElementById('window').closest('[hidden]')")
        self.assertFalse(self.element("#restore")["shown"])
        self.assertEqual(before, self.window_box())
        self.start_game()

    def test_title_strip_drags_the_window_within_the_page(self):
        before = self.window_box()
        x, y = self.point("Heading", 0)
        self.b.drag(x, y, x + 60, y + 40)
        self.wait("document.getElementById('vendaria').getBoundingClientRect().left !== %f" % before["x"])
        after = self.window_box()
        self.assertEqual((before["x"] + 60, before["y"] + 40), (after["x"], after["y"]))
        # Dragged far past the page's corner, the window stays whole on the page.
        x, y = self.point("Heading", 0)
        self.b.drag(x, y, x + 2000, y + 2000)
        self.wait("document.getElementById('vendaria').getBoundingClientRect().left !== %f" % after["x"])
        box = self.assert_whole_on_page()
        width, height = self.window_size()
        self.assertEqual((1024 - width, 768 - height), (box["x"], box["y"]))
        # Clicks reach the window where it now stands; and a drag while a token walks moves the
        # window by the pointer's way, the walk going on meanwhile.
        self.start_game()
        self.click("Baci_kocke")
        self.until("Timer1", "c.interval > 0")
        token = self.control("Igracx", 0)
        x, y = self.point("Heading", 0)
        self.b.drag(x, y, x - 80, y - 30, steps=10)
        self.assertNotEqual(token, self.control("Igracx", 0))
        after = self.window_box()
        self.assertEqual((box["x"] - 80, box["y"] - 30), (after["x"], after["y"]))
        self.until("Timer1", "c.interval === 0")

    def test_only_the_left_button_drags_and_a_release_of_any_ends_it(self):
        buttons = {"left": 1, "right": 2, "middle": 4}
        for other in ("middle", "right"):
            with self.subTest(button=other):
                start = self.window_box()
                x, y = self.point("Heading", 0)
                # The other button alone moves nothing.
                self.b.mouse("mouseMoved", x, y, "none")
                self.b.mouse("mousePressed", x, y, other, buttons[other])
                self.b.mouse("mouseMoved", x + 50, y + 30, other, buttons[other])
                self.b.mouse("mouseReleased", x + 50, y + 30, other, 0)
                self.next_frame()
                self.assertEqual(start, self.window_box())
                # A drag with the left button, and the other one pressed and released on its
                # way: the window stays where it stood then, the left button still held.
                self.b.mouse("mouseMoved", x, y, "none")
                self.b.mouse("mousePressed", x, y, "left", 1)
                self.b.mouse("mouseMoved", x + 20, y + 10, "left", 1)
                self.wait("document.getElementById('vendaria').getBoundingClientRect().left !== %f" % start["x"])
                moved = self.window_box()
                self.assertEqual((start["x"] + 20, start["y"] + 10), (moved["x"], moved["y"]))
                self.b.mouse("mousePressed", x + 20, y + 10, other, 1 | buttons[other])
                self.b.mouse("mouseReleased", x + 20, y + 10, other, 1)
                self.b.mouse("mouseMoved", x + 70, y + 50, "left", 1)
                self.next_frame()
                self.assertEqual(moved, self.window_box())
                self.b.mouse("mouseReleased", x + 70, y + 50, "left", 0)
        self.start_game()

    def test_home_page_link_opens_a_new_tab(self):
        self.click("Label1")
        opened = self.b.wait_event("Page.windowOpen")["params"]
        self.assertEqual(("https://vendaria-zur.example.org/", "_blank", True),
                         (opened["url"], opened["windowName"], opened["userGesture"]))
        # The new tab is closed and the game's page brought to the front again.
        ours = self.b.call("Target.getTargetInfo")["targetInfo"]["targetId"]
        for target in self.b.call("Target.getTargets")["targetInfos"]:
            if target.get("openerId") == ours:
                self.b.call("Target.closeTarget", targetId=target["targetId"])
        self.b.call("Page.bringToFront")
        self.start_game()


class SmallPage(PageCase):
    """An 800 x 600 page: the window is scaled down to be seen whole."""

    width, height = 800, 600

    def test_window_is_whole_and_its_handles_reachable(self):
        box = self.assert_whole_on_page()
        self.assertAlmostEqual(600, box["width"], delta=0.5)
        self.start_game()
        self.click("Baci_kocke")
        self.until("Picture2", "c.own.Prva_kockaa !== 'None'")
        self.until("Timer1", "c.interval === 0")
        # The title strip still drags it, within the page.
        x, y = self.point("Heading", 0)
        self.b.drag(x, y, x - 500, y + 300)
        self.wait("document.getElementById('vendaria').getBoundingClientRect().left !== %f" % box["x"])
        self.assertEqual(0, self.assert_whole_on_page()["x"])
        # A page turned narrow and tall scales the window down further.
        self.b.set_viewport(500, 700)
        self.wait("document.getElementById('vendaria').getBoundingClientRect().width < 501")
        self.assert_whole_on_page()
        self.click("clos")
        self.wait("!document.getElementById('ended').hidden")


class TouchPage(PageCase):
    """A tablet: a touch screen and no mouse."""

    touch = True

    def test_taps_start_a_game_roll_and_ring(self):
        self.tap("Odabir", 3)
        self.until("Ime_ID", "c.shown", index=3)
        self.tap("Pocetak")
        self.until("Baci_kocke", "c.shown && c.usable")
        self.assertTrue(self.control("Picture1", 3)["shown"])
        self.tap("Baci_kocke")
        self.until("Picture2", "c.own.Prva_kockaa !== 'None'")
        self.until("Timer1", "c.interval === 0")
        # A refused tap rings the bell: the taps before it count as the player's gesture.
        self.tap("Zastava", 2)
        self.wait("vzWatch.bells.length && vzWatch.bells[0].end !== null")
        self.assertEqual({"touch"}, set(self.b.js("vzWatch.pointers")))

    def test_a_finger_drags_the_title_strip(self):
        before = self.window_box()
        x, y = self.point("Heading", 0)
        self.b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        for i in range(1, 6):
            self.b.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x - 10 * i, "y": y + 8 * i}])
        self.b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.wait("document.getElementById('vendaria').getBoundingClientRect().top !== %f" % before["y"])
        after = self.window_box()
        self.assertEqual((before["x"] - 50, before["y"] + 40), (after["x"], after["y"]))


class OfflinePage(PageCase):
    """The site kept by the browser: once loaded, the game starts and plays with the server
    gone, and a browser can install it as an app."""

    def test_plays_offline_once_loaded(self):
        self.wait("navigator.serviceWorker.ready.then((r) => !!r.active && !!navigator.serviceWorker.controller)")
        self.assertEqual({"errors": [], "installabilityErrors": []},
                         {"errors": self.b.call("Page.getAppManifest")["errors"],
                          "installabilityErrors": self.b.call("Page.getInstallabilityErrors")["installabilityErrors"]})
        # What the browser keeps is named by the site's version, so that a new site replaces it.
        index = self.b.js("fetch('files.json').then((r) => r.json())")
        self.assertEqual(["vendaria-" + index["version"]], self.b.js("caches.keys()"))
        self.server.stop()
        self.reload()
        self.start_game()
        self.click("Baci_kocke")
        self.until("Picture2", "c.own.Prva_kockaa !== 'None'")
        self.until("Timer1", "c.interval === 0")
        dice = self.control("Picture2")
        face = int(dice["own"]["Prva_kockaa"].split("(")[1].rstrip(")"))
        self.next_frame()
        self.assertTrue(self.find_picture("zuta_kocka_%d" % face, dice))


class SiteFiles(unittest.TestCase):
    """The site's pictures as the web server hands them out, held against the artwork of the
    source tree they are made from, pixel for pixel: a picture packed under another's name is
    drawn wherever the page asks for that name, and the page's own tests cannot tell."""

    @staticmethod
    def pixels(data):
        from PIL import Image  # python3-pil; only here, so that listing the cases needs nothing

        with Image.open(io.BytesIO(data)) as picture:
            return picture.size, picture.convert("RGBA").tobytes()

    def assert_is_artwork(self, name, data):
        with open(os.path.join(ASSETS, "img", name + ".png"), "rb") as f:
            size, pixels = self.pixels(f.read())
        got_size, got = self.pixels(data)
        self.assertEqual(size, got_size, name)
        self.assertTrue(pixels == got, "%s is not the artwork's %s.png" % (name, name))

    def test_every_picture_is_its_artwork(self):
        artwork = sorted(f[:-4] for f in os.listdir(os.path.join(ASSETS, "img")) if f.endswith(".png"))
        # The pack: pictures.bin holds the pictures' files one after another, pictures.json
        # names them in that order, each with its size in bytes.
        with open(os.path.join(SITE, "pictures.json")) as f:
            listed = json.load(f)
        with open(os.path.join(SITE, "pictures.bin"), "rb") as f:
            packed = f.read()
        self.assertEqual(artwork, sorted(name for name, _ in listed))
        self.assertEqual(len(packed), sum(size for _, size in listed))
        at = 0
        for name, size in listed:
            self.assert_is_artwork(name, packed[at:at + size])
            at += size
        # The loose pictures that the style sheet and the manifest name by their address.
        loose = [f for f in os.listdir(os.path.join(SITE, "img")) if f.endswith(".png")]
        self.assertTrue(loose)
        for f in loose:
            with open(os.path.join(SITE, "img", f), "rb") as data:
                self.assert_is_artwork(f[:-4], data.read())


class BrowserWaysPage(PageCase):
    """What a page owes the browser it runs in: texts as the browser draws them, whole."""

    def test_name_boxes_show_the_marks_over_capitals(self):
        # Each capital with its mark in the first box, its plain letter in the second: the mark's
        # ink stands above the letter's, as high as the face sets it, on the page's own pixels.
        for marked, plain in PAIRS:
            with self.subTest(marked=marked):
                for index, text in ((1, marked), (2, plain)):
                    self.click("Ime_ID", index)
                    self.select_all()
                    self.b.type_text(text)
                    self.until("Ime_ID", "c.text === %s" % json.dumps(text), index=index)
                self.b.js("document.activeElement.blur()")
                self.b.js("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")
                above, rise = marks_above(self.b, self.point("Ime_ID", 1), self.point("Ime_ID", 2), marked, plain)
                self.assertGreaterEqual(above, rise - 1, "the mark of %s is cut" % marked[0])

    def test_leaving_asks_first_during_a_game(self):
        # At the setup panel, after the player's clicks: a reload goes without a question.
        self.click("Odabir", 3)
        self.b.events.clear()
        self.reload()
        self.assertEqual([], [e for e in self.b.events if e["method"] == "Page.javascriptDialogOpening"])
        # From OK on, the browser asks first; the player who stays plays on.
        self.start_game()
        self.click("Baci_kocke")
        self.b.call("Page.reload")
        dialog = self.b.wait_event("Page.javascriptDialogOpening")["params"]
        self.assertEqual("beforeunload", dialog["type"])
        self.b.call("Page.handleJavaScriptDialog", accept=False)
        self.until("Timer1", "c.interval === 0")
        self.assertFalse(self.control("Picture3")["shown"])
        self.assertNotEqual("None", self.control("Picture2")["own"]["Prva_kockaa"])
        # The close button ends the game: then the page is left without a word.
        self.click("clos")
        self.wait("!document.getElementById('ended').hidden")
        self.b.events.clear()
        self.b.reload()
        self.assertEqual([], [e for e in self.b.events if e["method"] == "Page.javascriptDialogOpening"])
        self.wait(READY)

    def test_the_browsers_zoom_enlarges_the_window(self):
        # Zoomed to 200 %, a 1024 x 768 page is 512 x 384 of the page's own pixels, each two of
        # the screen's: the window keeps its own size in them, twice as large on the screen, and
        # the page scrolls to show the rest of it. Clicks still reach their controls.
        width, height = self.window_size()
        self.b.call("Emulation.setDeviceMetricsOverride", width=512, height=384, deviceScaleFactor=2, mobile=False)
        self.wait("document.documentElement.scrollWidth === %d && document.documentElement.scrollHeight === %d"
                  % (width, height))
        self.assertEqual(width, self.window_box()["width"])
        self.click("Odabir", 3)
        self.until("Ime_ID", "c.shown", index=3)
        # Zoomed back, the window fits the page again; a page made smaller shrinks it as ever.
        self.b.call("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=False)
        self.wait("document.documentElement.scrollHeight === 768")
        self.assertEqual(width, self.assert_whole_on_page()["width"])
        self.b.call("Emulation.setDeviceMetricsOverride", width=800, height=600, deviceScaleFactor=1, mobile=False)
        self.wait("document.getElementById('vendaria').getBoundingClientRect().width === 600")
        self.assert_whole_on_page()


# Notes each time the page makes or wakes a sound context, with whether the browser had counted
# a gesture of the player's by then (a touch's press does not count; its lifting does).
SOUND_WATCH = r"""(() => {
  window.vzSound = [];
  const Context = window.AudioContext, resume = Context.prototype.resume;
  window.AudioContext = class extends Context {
    constructor(...args) {
      vzSound.push(['made', navigator.userActivation.hasBeenActive]);
      super(...args);
    }
  };
  Context.prototype.resume = function () {
    vzSound.push(['woken', navigator.userActivation.hasBeenActive]);
    return resume.call(this);
  };
})()"""


class PhonePage(PageCase):
    """A phone or a tablet: a touch screen and no mouse."""

    touch = True

    def test_sound_is_made_and_woken_only_on_a_gesture_that_counts(self):
        # A context made at the first touch's press is refused, and Chromium warns; the bell's is
        # made when the finger lifts, and the refused tap still rings.
        self.b.js(SOUND_WATCH)
        self.tap("Pocetak")
        self.until("Baci_kocke", "c.shown && c.usable")
        self.tap("Zastava", 2)
        self.wait("vzWatch.bells.length && vzWatch.bells[0].end !== null")
        sound = self.b.js("vzSound")
        self.assertIn(["made", True], sound)
        self.assertEqual([], [s for s in sound if not s[1]], "sound asked for before a gesture counted")

    def fingers(self, kind, points):
        self.b.call("Input.dispatchTouchEvent", type=kind,
                    touchPoints=[{"x": x, "y": y, "id": i + 1} for i, (x, y) in enumerate(points)])

    def test_two_fingers_zoom_the_page_and_one_finger_plays(self):
        # A phone held upright: the page as wide as the phone, the window fitted to its width.
        self.b.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True)
        self.reload()
        self.assertAlmostEqual(390, self.window_box()["width"], delta=0.5)
        # The first finger lands on OK, the second beside it, and they spread: the browser zooms
        # the page, and OK is let go without a click.
        x, y = self.point("Pocetak")
        self.fingers("touchStart", [(x, y)])
        self.until("Pocetak", "c.own.Face === 'sunken'")
        for i in range(11):
            self.fingers("touchMove" if i else "touchStart", [(x - 8 * i, y), (x + 30 + 8 * i, y)])
        self.fingers("touchEnd", [])
        self.wait("visualViewport.scale > 1.5")
        self.until("Pocetak", "c.own.Face === 'raised'")
        self.assertTrue(self.control("Picture3")["shown"], "the pinch started the game")
        self.assertAlmostEqual(390, self.window_box()["width"], delta=0.5, msg="the fit undid the zoom")
        # One finger still plays, on the zoomed page. Where a touch sent to the zoomed page lands
        # is found first with a tap on a plain part of the window beside the setup panel.
        self.b.js("addEventListener('pointerup', (e) => { window.vzLanded = [e.clientX, e.clientY]; },"
                  " {once: true, capture: true})")
        box = self.window_box()
        width = self.window_size()[0]
        plain = (box["x"] + 84 * box["width"] / width, box["y"] + 85 * box["width"] / width)
        self.b.tap(*plain)
        landed = self.wait("window.vzLanded")
        x, y = self.point("Odabir", 3)
        self.b.tap(x - (landed[0] - plain[0]), y - (landed[1] - plain[1]))
        self.until("Ime_ID", "c.shown", index=3)


# Notes, from the page's first script on, every line the live region is given to speak.
SAID = r"""
window.vzSaid = [];
document.addEventListener('DOMContentLoaded', () => {
  new MutationObserver((records) => {
    for (const r of records)
      for (const n of r.addedNodes) vzSaid.push(n.textContent);
  }).observe(document.getElementById('vz-said'), {childList: true});
});
"""

# The browser's role of each ARIA role the page's layer gives a node of the screen reader's table.
AX_ROLE = {"group": "group", "img": "image", "text": "StaticText", "button": "button", "link": "link",
           "radio": "radio", "checkbox": "checkbox", "textbox": "textbox", "combobox": "combobox"}
# What a player acts on: nothing such may stand in the browser's tree without a node of the table.
WIDGETS = {"button", "link", "radio", "checkbox", "textbox", "combobox"}


def said(text):
    """A name as a screen reader says it: its runs of blanks as one."""
    return " ".join(text.split())


class ScreenReaderPage(PageCase):
    """The page as a player meets it without a mouse or without a screen: the browser's own
    accessibility tree (the DevTools protocol's, as screen readers are given it) against the
    game's screen reader table (Module.vzAccessible), the live region, the page's language, the
    keyboard, and the focus mark on the canvas."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.b.before_load(SAID)
        cls.b.call("Accessibility.enable")

    # ---- what a screen reader is told ----

    def ax(self):
        """The browser's tree: every node it does not ignore, as (role, name, description,
        checked, disabled), checked and disabled only where a player acts."""
        out = []
        for n in self.b.call("Accessibility.getFullAXTree")["nodes"]:
            if n.get("ignored"):
                continue
            role = n["role"]["value"]
            props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            checked = props.get("checked") == "true" if role in ("radio", "checkbox") else None
            disabled = bool(props.get("disabled")) if role in WIDGETS else None
            out.append((role, said(n.get("name", {}).get("value", "")),
                        said(n.get("description", {}).get("value", "")), checked, disabled))
        return out

    def table(self):
        """The game's table as the tree should tell it: each node the window shows, in the same
        form as ax()."""
        out = []

        def walk(node):
            for n in node["ch"]:
                if not n["s"]:
                    continue
                role = AX_ROLE[n["r"]]
                if role == "StaticText" and not said(n["n"]):
                    continue  # an empty line (the message line between messages) reads as nothing
                checked = bool(n["c"]) if role in ("radio", "checkbox") else None
                disabled = (not n["e"]) if role in WIDGETS else None
                out.append((role, said(n["n"]), said(n["d"]), checked, disabled))
                walk(n)

        walk(self.b.js("Module.vzAccessible()"))
        return out

    def assert_told_as_the_table(self):
        """The tree tells every node of the table, and no control a player could act on that
        the table does not have (a hidden one, or one without a name)."""
        deadline = time.monotonic() + 5
        while True:
            table, ax = collections.Counter(self.table()), collections.Counter(self.ax())
            missing = table - ax
            extra = collections.Counter({k: v for k, v in (ax - table).items() if k[0] in WIDGETS})
            if not missing and not extra or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        self.assertEqual({}, dict(missing), "told by the table, not by the page")
        self.assertEqual({}, dict(extra), "on the page, not in the table")
        self.assertEqual([], [n for n in ax if n[0] in WIDGETS and not n[1]], "a control without a name")
        return ax

    def told(self, node, timeout=5):
        """Waits until the tree tells a node (the layer follows the window within a moment)."""
        deadline = time.monotonic() + timeout
        while node not in self.ax():
            if time.monotonic() > deadline:
                self.fail("the tree never told %s" % (node,))
            time.sleep(0.1)

    def press(self, role, name):
        """Presses a node as assistive technology does: its element's action."""
        for n in self.b.call("Accessibility.getFullAXTree")["nodes"]:
            if not n.get("ignored") and n["role"]["value"] == role and said(n.get("name", {}).get("value", "")) == name:
                node = self.b.call("DOM.resolveNode", backendNodeId=n["backendDOMNodeId"])["object"]
                self.b.call("Runtime.callFunctionOn", objectId=node["objectId"],
                            functionDeclaration="function() { this.click(); }")
                return
        self.fail("no %s %r in the tree" % (role, name))

    def test_the_tree_tells_the_table_at_setup_in_play_and_after_a_roll(self):
        ax = self.assert_told_as_the_table()
        for node in (("image", "Vendaria ZUR v5.26 by the Vendaria ZUR team", "", None, None),
                     ("group", "Game setup", "", None, None),
                     ("radio", "2 players", "", True, False), ("radio", "3 players", "", False, False),
                     ("textbox", "Name of player 1", "", None, False), ("combobox", "Language", "", None, False),
                     ("checkbox", "Classic rules", "", False, False), ("button", "OK", "", None, False)):
            self.assertIn(node, ax)
        self.assertEqual("en", self.b.js("document.documentElement.lang"))
        # Pressed as a screen reader presses: the game starts, the setup panel's controls go.
        self.press("button", "OK")
        self.until("Baci_kocke", "c.shown && c.usable")
        ax = self.assert_told_as_the_table()
        self.assertNotIn(("radio", "2 players", "", True, False), ax)
        for node in (("button", "Roll the dices", "", None, False), ("group", "Player 1", "Total capital 3500", None, None),
                     ("group", "Player 1's turn", "", None, None), ("StaticText", "Roll the dices to start a game!", "", None, None)):
            self.assertIn(node, ax)
        self.b.js("vzSaid.length = 0")
        self.press("button", "Roll the dices")
        self.until("Picture2", "c.own.Prva_kockaa !== 'None'")
        self.until("Timer1", "c.interval === 0 && Module.vzControl('Picture2', -1).usable")
        dice = self.control("Picture2")["own"]
        faces = [int(dice[d].split("(")[1].rstrip(")")) for d in ("Prva_kockaa", "Druga_kockaa")]
        ax = self.assert_told_as_the_table()
        self.assertIn(("group", "Player 1's turn", "Dice %d and %d" % tuple(faces), None, None), ax)
        # Spoken through the live region: the dice, then where the token stopped, as the token's
        # node tells it; the region holds what was said last, and the tree reads it.
        token = [n for n in ax if n[0] == "image" and n[1] == "Token of player 1"][0]
        self.assertTrue(token[2].startswith("Player 1: "), token)
        stands = "Player 1 stands on " + token[2][len("Player 1: "):]
        spoken = self.wait("vzSaid.length > 1 && vzSaid")
        self.assertIn(stands, spoken[spoken.index("Dice %d and %d" % tuple(faces)) + 1:])
        self.assertEqual(spoken[-1], self.b.js("document.getElementById('vz-said').lastChild.textContent"))
        self.assertIn(("StaticText", stands, "", None, None), ax)

    def test_croatian_names_and_the_pages_language(self):
        self.choose_language(1)
        self.wait("document.documentElement.lang === 'hr'")
        ax = self.assert_told_as_the_table()
        for node in (("group", "Postavke igre", "", None, None), ("radio", "2 igrača", "", True, False),
                     ("textbox", "Ime igrača 1", "", None, False), ("combobox", "Jezik", "", None, False),
                     ("checkbox", "Klasična pravila", "", False, False)):
            self.assertIn(node, ax)
        # A page opened in Croatian says so from the start; back in English, it says that.
        self.reload()
        self.wait("document.documentElement.lang === 'hr'")
        self.choose_language(0)
        self.wait("document.documentElement.lang === 'en'")
        self.assertIn(("textbox", "Name of player 1", "", None, False), self.assert_told_as_the_table())

    # ---- the keyboard ----

    def tab(self, back=False):
        self.key("Tab", "Tab", 9, modifiers=8 if back else 0)

    def focused(self):
        """The name of what has the keyboard's focus, as the browser's tree tells it; None when
        nothing of the page has it."""
        found = self.b.call("Runtime.evaluate", expression="document.activeElement === document.body ? null"
                            " : document.activeElement")["result"]
        if "objectId" not in found:
            return None
        node = self.b.call("Accessibility.getPartialAXTree", objectId=found["objectId"], fetchRelatives=False)
        return said(node["nodes"][0].get("name", {}).get("value", ""))

    def tabbed(self, back=False):
        """Tab or Shift+Tab, and what has the focus then. The game takes a key in turn with what
        it is doing, so the focus may move a moment after the key: what had it before is waited
        out for a while."""
        before = self.focused()
        self.tab(back)
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            now = self.focused()
            if now != before:
                return now
            time.sleep(0.05)
        return before

    def assert_focused(self, name):
        """What has the focus becomes `name` within a moment."""
        deadline = time.monotonic() + 2
        while self.focused() != name and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(name, self.focused())

    def space(self):
        self.b.call("Input.dispatchKeyEvent", type="keyDown", key=" ", code="Space", windowsVirtualKeyCode=32, text=" ")
        self.b.call("Input.dispatchKeyEvent", type="keyUp", key=" ", code="Space", windowsVirtualKeyCode=32)

    def test_tab_goes_round_the_window_and_space_chooses(self):
        order = ["2 players", "3 players", "4 players", "Name of player 1", "Name of player 2", "Language",
                 "Classic rules"]
        went = []
        for _ in range(len(order) + 1):
            went.append(self.tabbed())
        self.assertEqual(order + order[:1], went, "Tab round the window")
        self.assertEqual("Classic rules", self.tabbed(back=True))
        # Space ticks the check box; the arrows move on along the same order, back with Up.
        self.space()
        self.until("pravila", "c.value")
        self.told(("checkbox", "Classic rules", "", True, False))
        self.key("ArrowDown", "ArrowDown", 40)
        self.assert_focused("2 players")
        self.key("ArrowDown", "ArrowDown", 40)
        self.assert_focused("3 players")
        self.key("ArrowDown", "ArrowDown", 40)
        self.assert_focused("4 players")
        self.key("ArrowUp", "ArrowUp", 38)
        self.assert_focused("3 players")
        # Space chooses four players: their name boxes join the round.
        self.key("ArrowDown", "ArrowDown", 40)
        self.space()
        self.until("Ime_ID", "c.shown", index=4)
        went = []
        for _ in range(4):
            went.append(self.tabbed())
        self.assertEqual(["Name of player 1", "Name of player 2", "Name of player 3", "Name of player 4"], went)
        # A name box keeps its own keys: Space types a blank there.
        self.select_all()
        self.b.type_text("A B")
        self.until("Ime_ID", "c.text === 'A B'", index=4)
        # In play the setup panel is gone, and nothing else takes the keyboard: the skinned
        # buttons and the board are left to the pointer.
        self.click("Pocetak")
        self.until("Baci_kocke", "c.shown && c.usable")
        self.assertIsNone(self.tabbed())

    # ---- the focus on the canvas ----

    def pixel(self, x, y):
        return self.b.js("Array.from(document.getElementById('vendaria').getContext('2d')"
                         ".getImageData(%d, %d, 1, 1).data.slice(0, 3))" % (x, y))

    def painted(self):
        self.b.js("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def assert_near(self, want, have, levels, what):
        self.assertLessEqual(max(abs(a - b) for a, b in zip(want, have)), levels, "%s: %s, not %s" % (what, have, want))

    def test_the_focus_is_drawn_as_the_desktop_draws_it(self):
        option, lst = self.control("Odabir", 3), self.control("Combo1")
        # The desktop's style, measured on its window: the focus box round the caption (its line,
        # the wash at its top and bottom), the option mark's edge, the list's edge, each in the
        # style's highlight; without the focus, the panel's silver and the plain grey edges.
        left, top = option["x"] + 17, option["y"] + 1
        places = {"box line": (left, top + 7), "wash at the top": (left + 1, top + 1),
                  "wash at the bottom": (left + 1, top + 13), "mark's edge": (option["x"], option["y"] + 8)}
        focused = {"box line": (137, 159, 173), "wash at the top": (176, 190, 198),
                   "wash at the bottom": (174, 183, 188), "mark's edge": (56, 123, 165)}
        list_edge = (lst["x"], lst["y"] + 10)
        self.painted()
        for what, (x, y) in places.items():
            have = self.pixel(x, y)
            if what == "mark's edge":
                self.assertLessEqual(max(have) - min(have), 2, "the mark's edge is grey without the focus")
            else:
                self.assert_near((192, 192, 192), have, 0, what + " without the focus")
        self.assert_near((168, 168, 168), self.pixel(*list_edge), 6, "the list's edge without the focus")
        self.tabbed()
        self.assertEqual("3 players", self.tabbed())
        self.painted()
        for what, (x, y) in places.items():
            self.assert_near(focused[what], self.pixel(x, y), 6, what)
        # The list shows it too; the option button no more.
        for _ in range(4):
            self.tabbed()
        self.assert_focused("Language")
        self.painted()
        self.assert_near((38, 112, 158), self.pixel(*list_edge), 6, "the list's edge")
        self.assert_near((192, 192, 192), self.pixel(*places["box line"]), 0, "the box line after the focus left")
        # A click leaves no focus mark, as on the desktop, where only the keyboard shows it.
        self.click("Odabir", 3)
        self.until("Odabir", "c.value", index=3)
        self.painted()
        self.assert_near((168, 168, 168), self.pixel(*list_edge), 6, "the list's edge after a click elsewhere")
        self.assert_near((192, 192, 192), self.pixel(*places["box line"]), 0, "the box line after a click")


def cases():
    loader = unittest.TestLoader()
    for cls in (SiteFiles, GamePage, SmallPage, TouchPage, OfflinePage, BrowserWaysPage, PhonePage, ScreenReaderPage):
        for name in loader.getTestCaseNames(cls):
            yield "%s.%s" % (cls.__name__, name)


if __name__ == "__main__":
    if "--list" in sys.argv[1:]:
        print("\n".join(cases()))
        sys.exit(0)
    try:
        find_chromium()
    except RuntimeError as e:
        sys.exit("%s: scripts/test installs it" % e)
    if not os.path.exists(os.path.join(SITE, "index.html")):
        sys.exit("no site in %s: build it first (ninja site)" % SITE)
    if not os.path.isdir(os.path.join(ASSETS, "img")):
        sys.exit("no artwork in %s: VZ_ASSETS names the source tree's assets folder" % ASSETS)
    unittest.main()
