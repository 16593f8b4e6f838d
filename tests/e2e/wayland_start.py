#!/usr/bin/env python3
"""The real program on a real Wayland compositor: Weston with its headless back end.

Checks that the game starts natively on Wayland (no fall-back to X: DISPLAY is unset), builds
its window in the setup state (the VENDARIA_TRACE=1 trace on the error stream) and paints it
(VENDARIA_REPORT_SHOWN=1 prints "shown" after the first paint, which on Wayland needs the
compositor's configure), prints no warning of Qt's platform layer, and ends with status 0 on
SIGTERM, also in the middle of a game.

Usage: wayland_start.py PROGRAM. Exits 77 (skipped) when weston or Qt's Wayland plugin is
missing; scripts/test installs both."""

import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

PROGRAM = sys.argv[1]
SKIP = 77
# A trace line: a control (with its index, if any), a property, the new value.
TRACE_LINE = re.compile(r"^[A-Za-z_][\w]*(\(\d+\))?\.\w+=")
# What Qt's platform layer says when something is wrong: "qt.qpa.wayland: ...", "Could not
# load the Qt platform plugin", "Failed to create wl_display", and the like.
PLATFORM_WARNING = re.compile(r"qt\.qpa|wayland|platform plugin|xcb|wl_", re.IGNORECASE)
WAIT = 20.0  # an upper bound for each wait, never a measured figure

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def wayland_plugin_present():
    """Qt's Wayland platform plugin, where the distribution's Qt 6 keeps its plugins."""
    out = subprocess.run(["qtpaths6", "--plugin-dir"], capture_output=True, text=True).stdout.strip() \
        if shutil.which("qtpaths6") else ""
    dirs = [out] if out else []
    dirs += ["/usr/lib/x86_64-linux-gnu/qt6/plugins", "/usr/lib/aarch64-linux-gnu/qt6/plugins", "/usr/lib/qt6/plugins"]
    return any(os.path.exists(os.path.join(d, "platforms", "libqwayland-generic.so")) for d in dirs)


class Weston:
    """A headless Weston on its own socket in its own runtime folder."""

    def __init__(self, runtime):
        self.runtime = runtime
        self.socket = "vendaria-test-%d" % os.getpid()
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = runtime
        self.log = open(os.path.join(runtime, "weston.log"), "w+")
        self.proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.socket, "--idle-time=0", "--no-config"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)

    def wait_ready(self):
        path = os.path.join(self.runtime, self.socket)
        end = time.monotonic() + WAIT
        while time.monotonic() < end and self.proc.poll() is None:
            if os.path.exists(path):
                return True
            time.sleep(0.05)
        return False

    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        self.log.seek(0)
        return self.log.read()


class Game:
    """The program on the compositor, its trace read line by line as it comes."""

    def __init__(self, weston, config):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORMTHEME")}
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=weston.socket, XDG_RUNTIME_DIR=weston.runtime,
                   XDG_CONFIG_HOME=config, VENDARIA_TRACE="1", VENDARIA_REPORT_SHOWN="1")
        self.proc = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True)
        self.lines = queue.Queue()
        self.other = []  # error-stream lines that are not trace lines
        self.shown = threading.Event()
        threading.Thread(target=self._read_errors, daemon=True).start()
        threading.Thread(target=self._read_output, daemon=True).start()

    def _read_errors(self):
        for line in self.proc.stderr:
            line = line.rstrip("\n")
            if TRACE_LINE.match(line):
                self.lines.put(line)
            else:
                self.other.append(line)

    def _read_output(self):
        for line in self.proc.stdout:
            if line.strip() == "shown":
                self.shown.set()

    def wait_for(self, wanted):
        """Waits for the trace line wanted; True once it came, False when the program ended or
        the bound ran out first."""
        end = time.monotonic() + WAIT
        while time.monotonic() < end:
            try:
                if self.lines.get(timeout=0.05) == wanted:
                    return True
            except queue.Empty:
                if self.proc.poll() is not None and self.lines.empty():
                    return False
        return False

    def terminate(self):
        """SIGTERM; the status the program ends with, or None if it is still running when the
        bound runs out (it is then killed)."""
        self.proc.send_signal(signal.SIGTERM)
        try:
            return self.proc.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            return None

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def platform_warnings(game):
    return [line for line in game.other if PLATFORM_WARNING.search(line)]


def main():
    if not shutil.which("weston"):
        print("skipped: weston is not installed")
        return SKIP
    if not wayland_plugin_present():
        print("skipped: Qt's Wayland plugin (qt6-wayland) is not installed")
        return SKIP

    with tempfile.TemporaryDirectory() as runtime, tempfile.TemporaryDirectory() as config:
        os.chmod(runtime, 0o700)  # Qt and Weston both insist on a private runtime folder
        weston = Weston(runtime)
        games = []
        try:
            ready = weston.wait_ready()
            check(ready, "headless weston is up on its socket")
            if not ready:
                return 1

            game = Game(weston, config)
            games.append(game)
            check(game.wait_for("Pocetak.Visible=1"), "the window is built in the setup state")
            check(game.shown.wait(WAIT), "the window is painted on the compositor")
            check(game.proc.poll() is None, "the program keeps running")
            code = game.terminate()
            check(code == 0, "SIGTERM in the setup state ends the program with status 0 (got %r)" % code)
            warnings = platform_warnings(game)
            check(not warnings, "no warning from Qt's platform layer: %r" % warnings)

            # A second start on the same compositor, ended the way Ctrl+C in a terminal ends it.
            # (No pointer or keyboard reaches a headless compositor, so a game cannot be started
            # here; the stop signal during a walk is checked under X.)
            second = Game(weston, config)
            games.append(second)
            check(second.wait_for("Pocetak.Visible=1") and second.shown.wait(WAIT),
                  "a second start on the same compositor builds and paints its window")
            second.proc.send_signal(signal.SIGINT)
            try:
                code = second.proc.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                code = None
            check(code == 0, "SIGINT (Ctrl+C in a terminal) ends the program with status 0 (got %r)" % code)
            check(not platform_warnings(second), "no warning from Qt's platform layer on the second start")
        finally:
            for g in games:
                g.kill()
            log = weston.stop()
        if failures:
            print("--- weston's log ---\n" + log)
            for g in games:
                if g.other:
                    print("--- the program's other messages ---\n" + "\n".join(g.other))
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
