# webkit.py: WebKitGTK, the engine of Safari and of every browser on iPad and iPhone, driven
# through WebKitWebDriver (Debian: webkit2gtk-driver) by the W3C's WebDriver over HTTP. The
# driver starts WebKitGTK's own MiniBrowser in automation mode on an X server of our own (Xvfb),
# as a real window. One WebKit holds one page.
import base64
import glob
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

from player_actions import PlayerActions
from site_server import free_port

# Where Debian and Ubuntu put the MiniBrowser of each WebKitGTK API they ship.
MINIBROWSER_PATTERNS = ("/usr/lib/*/webkit2gtk-4.1/MiniBrowser", "/usr/lib/*/webkit2gtk-4.0/MiniBrowser",
                        "/usr/libexec/webkit2gtk-4.1/MiniBrowser", "/usr/libexec/webkit2gtk-4.0/MiniBrowser",
                        "/usr/lib/*/webkitgtk-6.0/MiniBrowser", "/usr/libexec/webkitgtk-6.0/MiniBrowser")


def find_minibrowser():
    if not shutil.which("WebKitWebDriver"):
        raise RuntimeError("no WebKitWebDriver found (Debian: webkit2gtk-driver)")
    for pattern in MINIBROWSER_PATTERNS:
        found = sorted(glob.glob(pattern))
        if found:
            return found[-1]
    raise RuntimeError("no WebKitGTK MiniBrowser found (Debian: webkit2gtk-driver)")


class WebDriverError(RuntimeError):
    pass


class XServer:
    """An X server of our own (Xvfb), for as long as it is held; it picks a free display."""

    def __init__(self, width=1280, height=1024):
        if not shutil.which("Xvfb"):
            raise RuntimeError("no Xvfb found (Debian: xvfb)")
        reads, writes = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writes), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"],
            pass_fds=(writes,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writes)
        with os.fdopen(reads) as f:
            number = f.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


class WebKit(PlayerActions):
    def __init__(self, width=1024, height=768, env=None):
        binary = find_minibrowser()
        self.x = XServer()
        self.session = None
        self.driver = None
        try:
            self.home = tempfile.mkdtemp(prefix="vendaria-webkit-")
            port = free_port()
            self.url = "http://127.0.0.1:%d" % port
            env = dict(env or os.environ, DISPLAY=self.x.display, HOME=self.home,
                       XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                       XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                       XDG_DATA_HOME=os.path.join(self.home, "data"), GDK_BACKEND="x11",
                       LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")  # the browser's language, as the tests assume
            env.pop("WAYLAND_DISPLAY", None)
            env.pop("LANGUAGE", None)
            self.driver = subprocess.Popen(["WebKitWebDriver", "--port=%d" % port], stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
            deadline = time.monotonic() + 30
            while True:
                try:
                    self._http("GET", "/status")
                    break
                except (OSError, WebDriverError):
                    if self.driver.poll() is not None or time.monotonic() > deadline:
                        raise RuntimeError("WebKitWebDriver did not start")
                    time.sleep(0.1)
            options = {"binary": binary, "args": ["--automation"]}
            self.session = self._http("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": options, "timeouts": {"script": 60000}}}})["sessionId"]
            self.set_viewport(width, height)
        except BaseException:
            self.close()
            raise

    # ---- the protocol ----

    def _http(self, method, path, body=None, timeout=90):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.url + path, data=data, method=method,
                                         headers={"Content-Type": "application/json; charset=utf-8"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as r:
                return json.loads(r.read())["value"]
        except urllib.error.HTTPError as e:
            try:
                value = json.loads(e.read())["value"]
            except ValueError:
                value = {"error": str(e), "message": ""}
            raise WebDriverError("%s %s: %s: %s" % (method, path, value.get("error"), value.get("message")))

    def call(self, method, path, body=None, timeout=90):
        return self._http(method, "/session/%s%s" % (self.session, path), body, timeout)

    def close(self):
        if self.session:
            try:
                self.call("DELETE", "", timeout=30)
            except (OSError, WebDriverError):
                pass
            self.session = None
        if self.driver and self.driver.poll() is None:
            self.driver.terminate()
            try:
                self.driver.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.driver.kill()
                self.driver.wait()
        self.x.stop()
        shutil.rmtree(getattr(self, "home", ""), ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the page ----

    def set_viewport(self, width, height):
        # WebDriver sizes the window, and the page gets what the window's frame leaves: the
        # window grows by the difference until the page has the size asked for.
        want = (width, height)
        self.call("POST", "/window/rect", {"width": width, "height": height})
        for _ in range(3):
            have = tuple(self.js("[innerWidth, innerHeight]"))
            if have == want:
                return
            rect = self.call("GET", "/window/rect")
            self.call("POST", "/window/rect", {"width": rect["width"] + want[0] - have[0],
                                               "height": rect["height"] + want[1] - have[1]})
        raise WebDriverError("the page is %s, not %s" % (have, want))

    def goto(self, url):
        self.call("POST", "/url", {"url": url})

    def reload(self):
        self.call("POST", "/refresh", {})

    def js(self, expression, timeout=60):
        """The value of a script expression (a promise is awaited), through JSON."""
        script = ("const done = arguments[arguments.length - 1];"
                  " Promise.resolve().then(() => (%s)).then("
                  "(v) => done(JSON.stringify(v === undefined ? null : v)),"
                  " (e) => done({failed: String(e && e.stack || e)}));" % expression)
        value = self.call("POST", "/execute/async", {"script": script, "args": []}, timeout)
        if isinstance(value, dict) and "failed" in value:
            raise WebDriverError("script failed: " + value["failed"][:800])
        return json.loads(value)

    def screenshot(self):
        return base64.b64decode(self.call("GET", "/screenshot"))

    # ---- input, as a player gives it (the click, keys and chords: player_actions.py) ----

    def _actions(self, *sources):
        self.call("POST", "/actions", {"actions": list(sources)})
        self.call("DELETE", "/actions")
