# firefox.py: a real headless Firefox (Debian: firefox-esr) driven over WebDriver BiDi, the W3C's
# two-way protocol, spoken over a WebSocket of our own (websocket.py). One Firefox holds one page,
# in a fresh profile that is thrown away with it. What the page writes to its console and the
# errors it throws are kept as they come (log.entryAdded), for the tests to read.
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from player_actions import PlayerActions
from site_server import free_port
from websocket import WebSocket

FIREFOX_CANDIDATES = ("firefox-esr", "firefox")

# A fresh profile would greet the user and look for updates; a test wants a plain browser. The
# language is the one the page's tests assume.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "intl.accept_languages": "en-US, en",
}


def find_firefox():
    for name in FIREFOX_CANDIDATES:
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no Firefox found (Debian: firefox-esr)")


class BiDiError(RuntimeError):
    pass


class Firefox(PlayerActions):
    def __init__(self, width=1024, height=768, env=None):
        self.profile = tempfile.mkdtemp(prefix="vendaria-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in PREFERENCES.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        port = free_port()
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            [find_firefox(), "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=%d" % port, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT, env=env)
        self.ws = None
        self.next_id = 0
        self.events = []
        self.entries = []  # the console's entries: level, text
        try:
            self.ws = self._connect(port)
            self.call("session.new", capabilities={})
            self.call("session.subscribe", events=["log.entryAdded"])
            self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]
            self.set_viewport(width, height)
        except BaseException:
            self.close()
            raise

    def _connect(self, port):
        # Firefox says on its error stream when it listens; until then a connection is refused.
        deadline = time.monotonic() + 60
        while True:
            self.log.seek(0)
            if re.search(rb"WebDriver BiDi listening on ws://", self.log.read()):
                return WebSocket("ws://127.0.0.1:%d/session" % port)
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.log.seek(0)
                raise RuntimeError("Firefox did not start: %s" % self.log.read()[-2000:].decode(errors="replace"))
            time.sleep(0.1)

    # ---- the protocol ----

    def _take(self, message):
        if message.get("type") == "event":
            if message["method"] == "log.entryAdded":
                p = message["params"]
                self.entries.append({"level": p.get("level"), "text": p.get("text"), "type": p.get("type")})
            self.events.append(message)

    def call(self, method, timeout=60, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            text = self.ws.receive(timeout)
            if text is None:
                raise BiDiError("Firefox closed the connection")
            message = json.loads(text)
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise BiDiError("%s: %s: %s" % (method, message.get("error"), message.get("message")))
                return message.get("result", {})
            self._take(message)

    def pump(self, seconds=0.0):
        """Takes in the events that came meanwhile, waiting up to `seconds` for more."""
        deadline = time.monotonic() + seconds
        while True:
            try:
                text = self.ws.receive(max(0.01, deadline - time.monotonic()))
            except TimeoutError:
                return
            if text is None:
                return
            self._take(json.loads(text))

    def close(self):
        if self.ws:
            try:
                self.call("browser.close", timeout=10)
            except (BiDiError, OSError, TimeoutError):
                pass
            self.ws.close()
            self.ws = None
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the page ----

    def set_viewport(self, width, height):
        self.call("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height})

    def goto(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self):
        self.call("browsingContext.reload", context=self.context, wait="complete")

    def js(self, expression, timeout=60):
        """The value of a script expression (a promise is awaited), through JSON."""
        result = self.call("script.evaluate", timeout=timeout, target={"context": self.context}, awaitPromise=True,
                           resultOwnership="none",
                           expression="(async () => JSON.stringify(await (%s)))()" % expression)
        if result.get("type") == "exception":
            raise BiDiError("script failed: %s" % json.dumps(result["exceptionDetails"])[:800])
        value = result["result"]
        return json.loads(value["value"]) if value.get("type") == "string" else None

    def screenshot(self):
        data = self.call("browsingContext.captureScreenshot", context=self.context, origin="viewport")["data"]
        return base64.b64decode(data)

    def console(self, levels=("error",)):
        self.pump()
        return [e for e in self.entries if e["level"] in levels]

    # ---- input, as a player gives it (the click, keys and chords: player_actions.py) ----

    def _actions(self, *sources):
        self.call("input.performActions", context=self.context, actions=list(sources))
