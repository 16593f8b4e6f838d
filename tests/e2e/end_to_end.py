#!/usr/bin/env python3
"""End-to-end test of the real program under X: the window, a click on the setup panel's
OK, a roll, and a close request that ends the program at once, also during a walk; SIGTERM
during a walk ends it with status 0 as well, and so do SIGTERM, SIGINT and SIGHUP sent as the
program starts.

Usage: end_to_end.py PROGRAM (the built program, or the one unpacked from the package).

The program runs with VENDARIA_TRACE=1, so every change of its controls arrives on its
error stream as one line ("Picture2.Visible=1"); the test reads those lines to know what
the window did. Clicks go through xdotool, the close request is the window manager's
WM_DELETE_WINDOW message sent with python-xlib."""

import os
import queue
import signal
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, display, protocol

TITLE = "Vendaria ZUR v5.26  by "

# Places of the buttons in the window, in pixels (twips / 15): the centre area lies at
# 1166, 1176; the setup panel at 710, 690 in it and its OK at 2615, 1695; the roll button
# at 360, 2235 in the centre area.
SETUP_OK = ((1166 + 710 + 2615 + 855 // 2) // 15, (1176 + 690 + 1695 + 180) // 15)
ROLL = ((1166 + 360 + 1935 // 2) // 15, (1176 + 2235 + 180) // 15)

CONFIG = tempfile.TemporaryDirectory()
failures = []
passes = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    (passes if ok else failures).append(what)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True, timeout=30).stdout


class Game:
    def __init__(self, program):
        # A settings folder of its own: the test never touches the player's stored language.
        env = dict(os.environ, VENDARIA_TRACE="1", QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=CONFIG.name)
        self.proc = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()
        # This program's own window, also where another game shares the display: without --all,
        # xdotool takes a window that meets any one of the conditions, such as another game's.
        # The distribution's xdotool ends with an X error (BadWindow) when any window vanishes
        # while it looks at it, such as one of a program that just ended, so a failed search is
        # made again while the program runs.
        end = time.monotonic() + 30
        while True:
            found = subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid",
                                    str(self.proc.pid), "--name", "^" + TITLE],
                                   capture_output=True, text=True, timeout=30)
            if found.returncode == 0:
                break
            if self.proc.poll() is not None or time.monotonic() > end:
                self.proc.kill()
                self.proc.wait()
                raise RuntimeError("the window did not show: " + found.stderr.strip())
        self.window = int(found.stdout.split()[0])

    def _read(self):
        for line in self.proc.stderr:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, prefix, timeout=10.0):
        """Waits for a trace line starting with prefix; returns it, or None."""
        for line in self.seen:
            if line.startswith(prefix):
                self.seen.remove(line)
                return line
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                line = self.lines.get(timeout=0.05)
            except queue.Empty:
                continue
            if line.startswith(prefix):
                return line
            self.seen.append(line)
        return None

    def click(self, x, y):
        xdotool("mousemove", "--window", str(self.window), str(x), str(y))
        xdotool("click", "1")

    def request_close(self, wait_for_server=True):
        """Sends WM_DELETE_WINDOW; the status the program ends with, or None if it still runs
        after a generous bound (it is then killed). Only the hunt for lost requests sends one
        without waiting for the server, to show what that loses."""
        d = display.Display()
        w = d.create_resource_object("window", self.window)
        msg = protocol.event.ClientMessage(
            window=w, client_type=d.intern_atom("WM_PROTOCOLS"),
            data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        w.send_event(msg, event_mask=X.NoEventMask)
        # One round trip before hanging up: a busy X server that finds the request and the
        # hang-up waiting together may drop the client without reading the request.
        if wait_for_server:
            d.sync()
        else:
            d.flush()
        d.close()
        # A generous bound against a hang, not a measure of speed.
        try:
            code = self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            code = None
        return code

    def start_walk(self):
        """Starts a game of two from the setup panel and rolls; True once the token walks."""
        self.click(*SETUP_OK)
        if self.wait_for("Picture2.Visible=1") is None:
            return False
        self.click(*ROLL)
        return self.wait_for("Timer1.Enabled=0") is not None and self.wait_for("Igracx(0).Geometry=") is not None

    def terminate(self):
        """SIGTERM; the status the program ends with, or None if it still runs after a generous
        bound (it is then killed)."""
        self.proc.send_signal(signal.SIGTERM)
        try:
            return self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            return None


def icon_sizes(window):
    """The sizes of the icons the window offers the desktop (_NET_WM_ICON: width, height, then
    that many pixels, again for each size)."""
    d = display.Display()
    w = d.create_resource_object("window", window)
    prop = w.get_full_property(d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType, sizehint=1 << 20)
    d.close()
    data = list(prop.value) if prop else []
    sizes = []
    while len(data) >= 2:
        width, height = data[0], data[1]
        sizes.append((width, height))
        data = data[2 + width * height:]
    return sorted(sizes)


def stop_at_start(program, sig):
    """Starts the program with sig blocked and sends it at once: the signal waits, pending, until
    the program first takes stop signals, so it lands at that first instant, before the window
    or the game exist, whenever the test happens to send it. The status the program ends with,
    or None if it still runs after a generous bound (it is then killed)."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=CONFIG.name)
    quiet = [(os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    pid = os.posix_spawn(program, [program], env, setsigmask=[sig], file_actions=quiet)
    os.kill(pid, sig)
    end = time.monotonic() + 20
    while time.monotonic() < end:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.05)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return None


def main():
    program = sys.argv[1]
    game = Game(program)
    name = xdotool("getwindowname", str(game.window)).strip()
    check(name.startswith(TITLE) and len(name) > len(TITLE), "window title %r" % name)
    geometry = xdotool("getwindowgeometry", str(game.window))
    check("Geometry: 703x703" in geometry, "window is 703 x 703: " + " ".join(geometry.split()))
    sizes = icon_sizes(game.window)
    check(sizes == [(n, n) for n in (16, 32, 48, 64, 128, 256)],
          "the window offers its icon at every installed size: %r" % sizes)

    game.click(*SETUP_OK)
    check(game.wait_for("Picture2.Visible=1") is not None, "OK on the setup panel starts a game")
    check(game.wait_for("Picture1(2).Kapital_ll= 3500") is not None, "two players with 3500 each")

    game.click(*ROLL)
    check(game.wait_for("Picture2.Prva_kockaa=Zuta_kocka(") is not None, "the roll button throws the dice")
    walk = game.wait_for("Timer1.Enabled=0") is not None and game.wait_for("Igracx(0).Geometry=") is not None
    check(walk, "the token walks")
    code = game.request_close()
    check(code == 0, "a close request during the walk ends the program with status 0 (got %r)" % code)

    # A close request while nothing happens, in the setup state.
    idle = Game(program)
    code = idle.request_close()
    check(code == 0, "a close request in setup ends the program with status 0 (got %r)" % code)

    # The session ending (or kill) during a walk: the game ends as on a close request.
    stopped = Game(program)
    check(stopped.start_walk(), "a second game walks a token")
    code = stopped.terminate()
    check(code == 0, "SIGTERM during a walk ends the program with status 0 (got %r)" % code)

    # A stop signal sent as the program starts, while it is still being built.
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        code = stop_at_start(program, sig)
        check(code == 0, "%s sent as the program starts ends it with status 0 (got %r)" % (sig.name, code))

    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
