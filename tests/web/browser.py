# browser.py: a real headless Chromium driven through its DevTools protocol, spoken over the
# pipe the browser offers (--remote-debugging-pipe), so the tests need nothing but Python and
# the distribution's browser. One Browser holds one page.
import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import tempfile
import time

CHROMIUM_CANDIDATES = ("chromium", "chromium-browser", "google-chrome")


def find_chromium():
    for name in CHROMIUM_CANDIDATES:
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no Chromium found (Debian: chromium)")


class ProtocolError(RuntimeError):
    pass


class Browser:
    def __init__(self, width=1024, height=768, scale=1, touch=False, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="vendaria-chromium-")
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        args = [
            find_chromium(), "--headless=new", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-default-apps", "--disable-extensions", "--disable-quic", "--metrics-recording-only",
            "--user-data-dir=" + self.profile, "--remote-debugging-pipe", "--window-size=%d,%d" % (width, height),
            "about:blank",
        ] + list(extra_args)
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        # The browser reads the protocol on its descriptor 3 and writes on 4. The pipe's ends are
        # first moved above them, so that putting them in place never overwrites one another.
        reads = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
        writes = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
        os.close(to_browser_r)
        os.close(from_browser_w)

        def child_fds():
            os.dup2(reads, 3)
            os.dup2(writes, 4)

        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, pass_fds=(3, 4), preexec_fn=child_fds)
        os.close(reads)
        os.close(writes)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.set_viewport(width, height, scale, touch)

    # ---- the protocol ----

    def _read_message(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.inp], [], [], left)[0]:
                raise TimeoutError("the browser did not answer")
            chunk = os.read(self.inp.fileno(), 1 << 20)
            if not chunk:
                raise ProtocolError("the browser went away")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _send(self, method, params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session and not method.startswith("Target."):
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        return self.next_id

    def call(self, method, timeout=30, **params):
        sent = self._send(method, params)
        while True:
            reply = self._read_message(timeout)
            if reply.get("id") == sent:
                if "error" in reply:
                    raise ProtocolError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def wait_event(self, method, timeout=30, where=lambda e: True):
        deadline = time.monotonic() + timeout
        while True:
            for i, e in enumerate(self.events):
                if e["method"] == method and where(e):
                    del self.events[i]
                    return e
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no " + method)
            reply = self._read_message(left)
            if "method" in reply:
                self.events.append(reply)

    def close(self):
        try:
            self.out.close()
        except OSError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the page ----

    def set_viewport(self, width, height, scale=1, touch=False):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=False)
        self.call("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)

    def before_load(self, script):
        self.call("Page.addScriptToEvaluateOnNewDocument", source=script)

    def goto(self, url, timeout=30):
        """Goes to an address, as a player does who leaves a page that asks first (a game
        under way)."""
        sent = self._send("Page.navigate", {"url": url})
        deadline = time.monotonic() + timeout
        navigated = False
        while True:
            reply = self._read_message(deadline - time.monotonic())
            if reply.get("id") == sent:
                if "error" in reply:
                    raise ProtocolError("Page.navigate: %s" % reply["error"])
                navigated = True
            elif reply.get("method") == "Page.javascriptDialogOpening" and reply["params"]["type"] == "beforeunload":
                self._send("Page.handleJavaScriptDialog", {"accept": True})
            elif reply.get("method") == "Page.loadEventFired" and navigated:
                return
            elif "method" in reply:
                self.events.append(reply)

    def reload(self, timeout=30):
        self.call("Page.reload")
        self.wait_event("Page.loadEventFired", timeout)

    def js(self, expression, timeout=30):
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise ProtocolError("script failed: %s" % json.dumps(result["exceptionDetails"])[:800])
        return result["result"].get("value")

    def wait_for(self, expression, timeout=15, interval=0.05):
        deadline = time.monotonic() + timeout
        while True:
            value = self.js(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError("still not true: " + expression)
            time.sleep(interval)

    def screenshot(self, clip=None):
        params = {"format": "png"}
        if clip:
            params["clip"] = dict(clip, scale=1)
        return base64.b64decode(self.call("Page.captureScreenshot", **params)["data"])

    # ---- input, as a player gives it ----

    def mouse(self, kind, x, y, button="left", buttons=None, clicks=1):
        if buttons is None:
            buttons = {"left": 1, "right": 2, "middle": 4, "none": 0}[button] if kind == "mousePressed" else 0
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, buttons=buttons,
                  clickCount=clicks)

    def click(self, x, y, button="left"):
        self.mouse("mouseMoved", x, y, "none")
        self.mouse("mousePressed", x, y, button)
        self.mouse("mouseReleased", x, y, button)

    def drag(self, x0, y0, x1, y1, steps=5):
        self.mouse("mouseMoved", x0, y0, "none")
        self.mouse("mousePressed", x0, y0)
        for i in range(1, steps + 1):
            self.mouse("mouseMoved", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, "left", buttons=1)
        self.mouse("mouseReleased", x1, y1)

    def tap(self, x, y):
        point = [{"x": x, "y": y}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def type_text(self, text):
        for ch in text:
            self.call("Input.dispatchKeyEvent", type="keyDown", text=ch, key=ch, unmodifiedText=ch)
            self.call("Input.dispatchKeyEvent", type="keyUp", key=ch)

    def insert_text(self, text):
        self.call("Input.insertText", text=text)
