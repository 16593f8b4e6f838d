#!/usr/bin/env python3
"""The real program on a real Wayland compositor: Weston.

On Weston's headless back end: the game starts natively on Wayland (no fall-back to X: DISPLAY
is unset for it), builds its window in the setup state (the VENDARIA_TRACE=1 trace on the error
stream) and paints it (VENDARIA_REPORT_SHOWN=1 prints "shown" after the first paint, which on
Wayland needs the compositor's configure), prints no warning of Qt's platform layer, and ends
with status 0 on SIGTERM and SIGINT.

No pointer reaches a headless compositor. When an X display is there (the test runs under
xvfb-run), Weston also runs as a window on it, with its kiosk shell on an output exactly the
game's size, so the game's window lies where the X pointer is. The program's WAYLAND_DEBUG log
shows that it gives the desktop entry's name as its app id; then the test presses the title
strip and sees the game hand the move to the compositor (the xdg_toplevel.move request), starts
a game and rolls by clicks, and closes the window with the title strip's close button during the
walk.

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
WAIT = 20.0  # an upper bound for each wait, never a measured figure

# A line of the Wayland protocol log: "[1234.567]  -> xdg_toplevel@21.move(wl_seat@10, 6)".
PROTOCOL_LINE = re.compile(r"^\[\s*\d+\.\d+\]")
# A trace line: a control (with its index, if any), a property, the new value.
TRACE_LINE = re.compile(r"^[A-Za-z_]\w*(\(\d+\))?\.\w+=")
# What Qt's platform layer says when something is wrong: "qt.qpa.wayland: ...", "Could not
# load the Qt platform plugin", "Failed to create wl_display", and the like.
PLATFORM_WARNING = re.compile(r"qt\.qpa|wayland|platform plugin|xcb|wl_", re.IGNORECASE)

# Places in the window, in pixels (twips / 15), as in end_to_end.py: the centre area lies at
# 1166, 1176; the title strip runs along its top, its close button at 6850, 45 (285 square).
SETUP_OK = ((1166 + 710 + 2615 + 855 // 2) // 15, (1176 + 690 + 1695 + 180) // 15)
ROLL = ((1166 + 360 + 1935 // 2) // 15, (1176 + 2235 + 180) // 15)
TITLE_STRIP = ((1166 + 3000) // 15, (1176 + 195) // 15)
CLOSE_BUTTON = ((1166 + 6850 + 142) // 15, (1176 + 45 + 142) // 15)
WINDOW_SIDE = 703
# The desktop entry's name, which the program must give the compositor as its app id so that
# the desktop finds the window's entry and icon.
DIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist")
DESKTOP_IDS = [f[:-len(".desktop")] for f in os.listdir(DIST) if f.endswith(".desktop")]

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def wayland_plugin_present():
    """Qt's Wayland platform plugin, where the distribution's Qt 6 keeps its plugins."""
    dirs = []
    if shutil.which("qtpaths6"):
        dirs.append(subprocess.run(["qtpaths6", "--plugin-dir"], capture_output=True, text=True).stdout.strip())
    dirs += ["/usr/lib/%s/qt6/plugins" % a for a in ("x86_64-linux-gnu", "aarch64-linux-gnu", "i386-linux-gnu")]
    dirs.append("/usr/lib/qt6/plugins")
    return any(d and os.path.exists(os.path.join(d, "platforms", "libqwayland-generic.so")) for d in dirs)


class Weston:
    """A Weston on its own socket in its own runtime folder: headless, or as a window on the X
    display (with the kiosk shell, which puts the game's window in the output's corner)."""

    def __init__(self, runtime, name, on_x=False):
        self.runtime = runtime
        self.socket = "vendaria-test-%d-%s" % (os.getpid(), name)
        env = {k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"}
        env["XDG_RUNTIME_DIR"] = runtime
        if on_x:
            args = ["--backend=x11-backend.so", "--shell=kiosk-shell.so", "--use-pixman",
                    "--width=%d" % WINDOW_SIDE, "--height=%d" % WINDOW_SIDE]
        else:
            args = ["--backend=headless-backend.so"]
            env.pop("DISPLAY", None)
        self.log = open(os.path.join(runtime, name + "-weston.log"), "w+")
        self.proc = subprocess.Popen(["weston", *args, "--socket=" + self.socket, "--idle-time=0", "--no-config"],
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
    """The program on the compositor, its error stream read line by line as it comes."""

    def __init__(self, weston, config, protocol_log=False):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORMTHEME")}
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=weston.socket, XDG_RUNTIME_DIR=weston.runtime,
                   XDG_CONFIG_HOME=config, VENDARIA_TRACE="1", VENDARIA_REPORT_SHOWN="1")
        if protocol_log:
            env["WAYLAND_DEBUG"] = "client"
        self.proc = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True)
        self.lines = queue.Queue()
        self.other = []  # error-stream lines that are neither trace nor protocol lines
        self.shown = threading.Event()
        threading.Thread(target=self._read_errors, daemon=True).start()
        threading.Thread(target=self._read_output, daemon=True).start()

    def _read_errors(self):
        for line in self.proc.stderr:
            line = line.rstrip("\n")
            if TRACE_LINE.match(line) or PROTOCOL_LINE.match(line):
                self.lines.put(line)
            else:
                self.other.append(line)

    def _read_output(self):
        for line in self.proc.stdout:
            if line.strip() == "shown":
                self.shown.set()

    def wait_for(self, matches):
        """Waits for a line for which matches(line) holds (a string: the exact line); True once
        it came, False when the program ended or the bound ran out first."""
        if isinstance(matches, str):
            wanted = matches
            matches = lambda line: line == wanted  # noqa: E731
        end = time.monotonic() + WAIT
        while time.monotonic() < end:
            try:
                if matches(self.lines.get(timeout=0.05)):
                    return True
            except queue.Empty:
                if self.proc.poll() is not None and self.lines.empty():
                    return False
        return False

    def stop(self, sig):
        """Sends sig; the status the program ends with, or None if it is still running when the
        bound runs out (it is then killed)."""
        self.proc.send_signal(sig)
        return self.ended()

    def ended(self):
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

    def platform_warnings(self):
        return [line for line in self.other if PLATFORM_WARNING.search(line)]


def xdotool(*args):
    # xdotool waits for the X server's answer before it hangs up (its closing round trip), so
    # a click is not lost on a busy server the way a request sent just before a hang-up can be.
    subprocess.run(["xdotool", *args], check=True, capture_output=True, timeout=30)


def protocol(pattern):
    rx = re.compile(pattern)
    return lambda line: PROTOCOL_LINE.match(line) is not None and rx.search(line) is not None


def headless(runtime, config, games):
    weston = Weston(runtime, "headless")
    try:
        ready = weston.wait_ready()
        check(ready, "headless weston is up on its socket")
        if not ready:
            return weston.stop()

        game = Game(weston, config)
        games.append(game)
        check(game.wait_for("Pocetak.Visible=1"), "the window is built in the setup state")
        check(game.shown.wait(WAIT), "the window is painted on the compositor")
        check(game.proc.poll() is None, "the program keeps running")
        code = game.stop(signal.SIGTERM)
        check(code == 0, "SIGTERM in the setup state ends the program with status 0 (got %r)" % code)
        check(not game.platform_warnings(), "no warning from Qt's platform layer: %r" % game.platform_warnings())

        # A second start on the same compositor, ended the way Ctrl+C in a terminal ends it.
        second = Game(weston, config)
        games.append(second)
        check(second.wait_for("Pocetak.Visible=1") and second.shown.wait(WAIT),
              "a second start on the same compositor builds and paints its window")
        code = second.stop(signal.SIGINT)
        check(code == 0, "SIGINT (Ctrl+C in a terminal) ends the program with status 0 (got %r)" % code)
        check(not second.platform_warnings(), "no warning from Qt's platform layer on the second start")
    finally:
        for g in games:
            g.kill()
        log = weston.stop()
    return log


def with_pointer(runtime, config, games):
    weston = Weston(runtime, "on-x", on_x=True)
    try:
        ready = weston.wait_ready()
        check(ready, "weston is up as a window on the X display")
        if not ready:
            return weston.stop()

        game = Game(weston, config, protocol_log=True)
        games.append(game)
        check(len(DESKTOP_IDS) == 1 and game.wait_for(protocol(r'set_app_id\("%s"\)' % re.escape(DESKTOP_IDS[0]))),
              "the window's app id is the desktop entry's name %r" % DESKTOP_IDS)
        check(game.wait_for(protocol(r"xdg_toplevel@\d+\.configure\(%d, %d," % (WINDOW_SIDE, WINDOW_SIDE)))
              and game.shown.wait(WAIT), "the window is configured at its size and painted")

        # The pointer enters the window, then the left button goes down on the title strip.
        xdotool("mousemove", str(TITLE_STRIP[0]), str(TITLE_STRIP[1]))
        check(game.wait_for(protocol(r"wl_pointer@\d+\.enter\(")), "the pointer enters the window")
        xdotool("mousedown", "1")
        check(game.wait_for(protocol(r"-> xdg_toplevel@\d+\.move\(")),
              "a press on the title strip hands the move to the compositor")
        xdotool("mouseup", "1")

        xdotool("mousemove", str(SETUP_OK[0]), str(SETUP_OK[1]), "click", "1")
        check(game.wait_for("Picture2.Visible=1"), "OK on the setup panel starts a game")
        xdotool("mousemove", str(ROLL[0]), str(ROLL[1]), "click", "1")
        check(game.wait_for("Timer1.Enabled=0") and game.wait_for(lambda l: l.startswith("Igracx(0).Geometry=")),
              "the roll button throws the dice and the token walks")
        xdotool("mousemove", str(CLOSE_BUTTON[0]), str(CLOSE_BUTTON[1]), "click", "1")
        code = game.ended()
        check(code == 0, "the close button during the walk ends the program with status 0 (got %r)" % code)
        check(not game.platform_warnings(), "no warning from Qt's platform layer: %r" % game.platform_warnings())
    finally:
        for g in games:
            g.kill()
        log = weston.stop()
    return log


def main():
    if not shutil.which("weston"):
        print("skipped: weston is not installed")
        return SKIP
    if not wayland_plugin_present():
        print("skipped: Qt's Wayland plugin (qt6-wayland) is not installed")
        return SKIP

    logs = {}
    games = []
    with tempfile.TemporaryDirectory() as runtime, tempfile.TemporaryDirectory() as config:
        os.chmod(runtime, 0o700)  # Qt and Weston both insist on a private runtime folder
        logs["headless"] = headless(runtime, config, games)
        if os.environ.get("DISPLAY") and shutil.which("xdotool"):
            logs["on X"] = with_pointer(runtime, config, games)
        else:
            print("not run: the presses on Wayland need an X display for Weston's window, and xdotool")
    if failures:
        for name, log in logs.items():
            print("--- weston's log, %s ---\n%s" % (name, log))
        for g in games:
            if g.other:
                print("--- the program's other messages ---\n" + "\n".join(g.other))
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
