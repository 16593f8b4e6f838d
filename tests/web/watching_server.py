# watching_server.py: a real static web server (Python's http.server, in a thread) serving the
# built site as it is, but for one script of the tests' own that the page loads before its own:
# a WebDriver client cannot add a script to a page before it loads, nor read the page's console
# (WebKitGTK offers neither), so the watcher notes what the tests need to see. It is one more
# file of the site's own address, named in the site's list of files too, so that the browser
# keeps it with the site and it watches offline as well.
import functools
import http.server
import json
import os
import threading

from site_server import free_port

WATCHER = "vz-watch.js"

# Every error and warning the page writes to its console or throws, every sound it starts (when,
# how long, and when it ended), what its security policy refused, and whether leaving the page
# was asked about.
WATCH = r"""'use strict';
window.vzWatch = {said: [], bells: [], refused: []};
(() => {
  const note = (level, parts) => vzWatch.said.push(level + ': ' + parts.map((p) => {
    try { return typeof p === 'string' ? p : p instanceof Error ? p.stack || String(p) : JSON.stringify(p); }
    catch (e) { return String(p); }
  }).join(' '));
  for (const level of ['error', 'warn']) {
    const own = console[level];
    console[level] = function (...parts) { note(level, parts); return own.apply(this, parts); };
  }
  addEventListener('error', (e) => note('thrown', [e.message + ' at ' + e.filename + ':' + e.lineno]));
  addEventListener('unhandledrejection', (e) => note('refused promise', [e.reason]));
  document.addEventListener('securitypolicyviolation',
                            (e) => vzWatch.refused.push(e.violatedDirective + ' ' + e.blockedURI));
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const bell = {at: performance.now(), end: null, length: this.buffer ? this.buffer.duration : 0};
    vzWatch.bells.push(bell);
    this.addEventListener('ended', () => { bell.end = performance.now(); });
    return start.apply(this, args);
  };
})();
// On the page of the snapshot tool's states, each text drawn on the window's canvas: where its
// ink lies and the clip it was drawn in (the box the window's layout gives it), in the
// canvas's pixels, so that a test can tell a text that does not fit its box.
if (location.pathname.endsWith('snapshot.html')) (() => {
  vzWatch.texts = [];
  const P = CanvasRenderingContext2D.prototype, states = new WeakMap();
  const of = (c) => {
    let s = states.get(c);
    if (!s) states.set(c, s = {clip: null, saved: [], rect: null});
    return s;
  };
  const wrap = (name, after) => {
    const own = P[name];
    P[name] = function (...args) { after(of(this), args, this); return own.apply(this, args); };
  };
  wrap('save', (s) => s.saved.push(s.clip));
  wrap('restore', (s) => { s.clip = s.saved.length ? s.saved.pop() : null; });
  wrap('beginPath', (s) => { s.rect = null; });
  wrap('rect', (s, [x, y, w, h]) => { s.rect = [x, y, x + w, y + h]; });
  wrap('clip', (s) => {
    const r = s.rect || [-Infinity, -Infinity, Infinity, Infinity], c = s.clip;
    s.clip = c ? [Math.max(c[0], r[0]), Math.max(c[1], r[1]), Math.min(c[2], r[2]), Math.min(c[3], r[3])] : r;
  });
  wrap('fillText', (s, [text, x, y], c) => {
    if (c.canvas.id !== 'vendaria') return;
    const m = c.measureText(text);
    const ink = [x - m.actualBoundingBoxLeft, y - m.actualBoundingBoxAscent,
                 x + m.actualBoundingBoxRight, y + m.actualBoundingBoxDescent];
    vzWatch.texts.push({text, font: c.font, clip: s.clip, ink});
  });
})();
"""


class _Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def _send(self, body, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def _changed(self):
        path = self.path.split("?", 1)[0]
        if path == "/" + WATCHER:
            return WATCH.encode(), "text/javascript"
        page = os.path.join(self.directory, path.strip("/") or "index.html")
        if (path == "/" or path.endswith(".html")) and os.path.isfile(page):
            with open(page, "rb") as f:
                page = f.read()
            page = page.replace(b"<script ", b'<script src="%s"></script>\n<script ' % WATCHER.encode(), 1)
            return page, "text/html; charset=utf-8"
        if path == "/files.json":
            with open(os.path.join(self.directory, "files.json"), "rb") as f:
                index = json.load(f)
            index["files"].append(WATCHER)
            return json.dumps(index).encode(), "application/json"
        return None

    def do_GET(self):
        changed = self._changed()
        if changed:
            self._send(*changed)
        else:
            super().do_GET()

    def do_HEAD(self):
        changed = self._changed()
        if changed:
            self._send(*changed)
        else:
            super().do_HEAD()


class WatchingServer:
    def __init__(self, folder):
        if not os.path.exists(os.path.join(folder, "index.html")):
            raise RuntimeError("no site in %s: build it first (ninja site)" % folder)
        self.port = free_port()
        self.url = "http://127.0.0.1:%d" % self.port
        handler = functools.partial(_Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.httpd.daemon_threads = True
        self.thread = None

    def __enter__(self):
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        return self

    def stop(self):
        if self.thread:
            self.httpd.shutdown()
            self.thread.join()
            self.thread = None
        self.httpd.server_close()

    def __exit__(self, *exc):
        self.stop()
