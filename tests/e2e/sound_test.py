#!/usr/bin/env python3
"""The bell of a refusal, heard for real: the real program under X, playing into a PulseAudio
server of the test's own whose only sink is a null sink, whose monitor parec records.

A click on a flag of the board before any game has started is refused and must carry sound; a
click on the empty centre area must not. The desktop's word counts: event sounds turned off in
GSettings (through GIO's keyfile back end, in the test's own configuration folder) or by the X
session's XSettings manager (a real xsettingsd on the test's display) silence the bell, turned
on again while the game runs they bring it back at the next refusal, and the sound theme either
one names is the one heard: a theme of the test's own whose bell is far longer than the
freedesktop theme's. A damaged XSettings property rings as if there were none. Without the
desktop's sound theme the game's own bell must sound instead. When the server dies mid-game, and
in a second run with no sound server at all, the game must go on answering clicks.

Usage: sound_test.py PROGRAM. Exits 77 (skipped) without pulseaudio, parec, xsettingsd or the
desktop's sound schema; scripts/test installs them. Works as root (as CI runs) and as a normal
user: the server gets a private home and runtime folder, loads only the modules named here and
never ends on its own."""

import math
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave

from Xlib import X, display

from end_to_end import CONFIG, Game, SETUP_OK, check, failures, passes

PROGRAM = sys.argv[1]
SKIP = 77
CACHES = tempfile.TemporaryDirectory()
RATE = 8000  # samples per second of the recording, plenty to see a bell
# Field 2's flag, and a place in the centre area beside the setup panel where a click does
# nothing, in pixels.
FLAG = ((1455 + 615 // 2) // 15, (720 + 420 // 2) // 15)
PLAIN = ((1166 + 100) // 15, (1176 + 100) // 15)
# A bell is well above this share of full scale; a null sink with nothing playing gives zeros.
HEARD = 0.02
SILENT = 0.002
# The sound theme of the test's own: its bell is a steady tone this long, far longer than the
# freedesktop theme's bell (loud for about a tenth of a second) or the game's own (0.18 s).
THEME = "vendaria-test"
THEME_BELL_SECONDS = 1.5
LONG = 1.0
# Where GIO's keyfile back end keeps the settings of the games the test starts.
KEYFILE = os.path.join(CONFIG.name, "glib-2.0", "settings", "keyfile")


class SoundServer:
    def __init__(self, root):
        self.home = os.path.join(root, "home")
        self.runtime = os.path.join(root, "run")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        self.socket = os.path.join(self.runtime, "native")
        self.address = "unix:" + self.socket
        env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   PULSE_RUNTIME_PATH=os.path.join(self.runtime, "pulse"),
                   PULSE_STATE_PATH=os.path.join(self.runtime, "state"))
        env.pop("PULSE_SERVER", None)
        self.log = open(os.path.join(root, "pulseaudio.log"), "w")
        # -n: no configuration file, only these modules. As root the server warns and goes on.
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1", "--disallow-exit",
             "--use-pid-file=no", "--log-target=stderr",
             "-L", "module-null-sink sink_name=vz_null rate=%d" % RATE,
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + self.socket],
            env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.client_env = {"PULSE_SERVER": self.address, "HOME": self.home}

    def wait_ready(self):
        env = dict(os.environ, **self.client_env)
        end = time.monotonic() + 30
        while time.monotonic() < end and self.proc.poll() is None:
            if subprocess.run(["pactl", "info"], env=env, capture_output=True, timeout=10).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        self.log.close()


class Recorder:
    """The null sink's monitor, recorded as 16-bit mono samples. The first samples come a good
    while after parec starts, and later ones in bursts, so a moment is found in the recording by
    its sample number: the sink plays in real time, and no sample arrives before it was played,
    so the earliest arrival time less the samples before it is when the recording began."""

    def __init__(self, server):
        self.data = bytearray()
        self.lock = threading.Lock()
        self.began = None
        self.proc = subprocess.Popen(
            ["parec", "-d", "vz_null.monitor", "--raw", "--format=s16le", "--channels=1", "--rate=%d" % RATE,
             "--latency-msec=20"],
            env=dict(os.environ, **server.client_env), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            chunk = self.proc.stdout.read1(4096)
            if not chunk:
                return
            arrived = time.monotonic()
            with self.lock:
                self.data += chunk
                began = arrived - len(self.data) // 2 / RATE
                self.began = began if self.began is None else min(self.began, began)

    def wait_flowing(self):
        """Waits until a second of sound has been recorded, so that its start is known."""
        end = time.monotonic() + 30
        while time.monotonic() < end and self.proc.poll() is None:
            with self.lock:
                if len(self.data) >= 2 * RATE:
                    return True
            time.sleep(0.05)
        return False

    def offset(self, moment):
        """Where in the recording (in bytes) the sound of this moment lies."""
        return max(0, int((moment - self.began) * RATE)) * 2

    def peak_between(self, start, end):
        """The loudest sample, as a share of full scale, between two moments."""
        return self.sound_between(start, end)[0]

    def sound_between(self, start, end):
        """The loudest sample, as a share of full scale, between two moments, and how long the
        sound lasted: from the first sample to the last one above HEARD, in seconds."""
        first, last = self.offset(start), self.offset(end)
        while time.monotonic() < end:
            time.sleep(0.05)
        deadline = time.monotonic() + 30  # a bound against a recorder that stopped, not a measure
        while time.monotonic() < deadline and self.proc.poll() is None:
            with self.lock:
                if len(self.data) >= last:
                    break
            time.sleep(0.05)
        with self.lock:
            part = bytes(self.data[first:last])
        samples = struct.unpack("<%dh" % (len(part) // 2), part)
        loud = [i for i, s in enumerate(samples) if abs(s) > HEARD * 32768]
        length = (loud[-1] - loud[0] + 1) / RATE if loud else 0.0
        return max((abs(s) for s in samples), default=0) / 32768.0, length

    def peak_after(self, action, listen=2.0):
        """The loudest sample from just before action until listen seconds after it."""
        return self.sound_after(action, listen)[0]

    def sound_after(self, action, listen=2.0):
        """The loudest sample and the sound's length, from just before action until listen
        seconds after it."""
        start = time.monotonic() - 0.3
        action()
        return self.sound_between(start, time.monotonic() + listen)

    def stop(self):
        self.proc.kill()
        self.proc.wait()


def make_theme(data_home):
    """A sound theme of the test's own in data_home: an index and a bell of its own."""
    folder = os.path.join(data_home, "sounds", THEME)
    os.makedirs(os.path.join(folder, "stereo"))
    with open(os.path.join(folder, "index.theme"), "w") as f:
        f.write("[Sound Theme]\nName=Vendaria test\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n")
    rate = 22050
    with wave.open(os.path.join(folder, "stereo", "bell-window-system.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(12000 * math.sin(2 * math.pi * 440 * i / rate)))
                               for i in range(int(THEME_BELL_SECONDS * rate))))


def write_gsettings(**keys):
    """The desktop's sound keys in GIO's keyfile, as GVariant texts; none: no keyfile."""
    os.makedirs(os.path.dirname(KEYFILE), exist_ok=True)
    text = "[org/gnome/desktop/sound]\n" + "".join("%s=%s\n" % (k.replace("_", "-"), v) for k, v in keys.items())
    with open(KEYFILE + ".new", "w") as f:
        f.write(text)
    os.replace(KEYFILE + ".new", KEYFILE)


class XSettingsManager:
    """A real XSettings manager (xsettingsd) on the test's display, reading a file of the test's
    own, which it reads again on SIGHUP."""

    def __init__(self, root, settings):
        self.config = os.path.join(root, "xsettingsd.conf")
        self.write(settings)
        self.proc = subprocess.Popen(["xsettingsd", "-c", self.config], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)

    def write(self, settings):
        with open(self.config, "w") as f:
            f.write(settings)

    def change(self, settings):
        self.write(settings)
        self.proc.send_signal(signal.SIGHUP)

    def stop(self):
        self.proc.kill()
        self.proc.wait()


class XSession:
    """The test's own connection to its display, open for the whole run: an X server whose last
    client hangs up starts afresh, and refuses whoever connects meanwhile."""

    def __init__(self):
        self.display = display.Display()
        self.selection = self.display.intern_atom("_XSETTINGS_S0")

    def settings_owner(self):
        """The window that owns the X session's settings, or 0."""
        owner = self.display.get_selection_owner(self.selection)
        return owner.id if owner else 0

    def wait_for_manager(self, present):
        end = time.monotonic() + 10
        while time.monotonic() < end and (self.settings_owner() != 0) != present:
            time.sleep(0.05)
        return (self.settings_owner() != 0) == present


class DamagedSettings:
    """An XSettings manager of the test's own whose property is cut off in its second setting,
    after a first setting that turns event sounds off: read in part, it would silence the bell."""

    def __init__(self):
        self.display = display.Display()
        window = self.display.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        name = b"Net/EnableEventSounds"
        first = struct.pack("<BxH", 0, len(name)) + name + b"\0" * (-len(name) % 4) + struct.pack("<Ii", 1, 0)
        second = struct.pack("<BxH", 1, 18) + b"Net/SoundTh"
        data = struct.pack("<B3xII", 0, 1, 2) + first + second
        atom = self.display.intern_atom("_XSETTINGS_SETTINGS")
        window.change_property(atom, atom, 8, data)
        window.set_selection_owner(self.display.intern_atom("_XSETTINGS_S0"), X.CurrentTime)
        self.display.sync()

    def stop(self):
        self.display.close()


def start_game(env):
    """The program with these settings (None: the variable is unset). Each start has a cache
    folder of its own, since libcanberra keeps where it found a sound there, and GIO's keyfile
    back end, so that the settings of the machine the test runs on never count."""
    env = dict({"GSETTINGS_BACKEND": "keyfile"}, **env, XDG_CACHE_HOME=tempfile.mkdtemp(dir=CACHES.name))
    saved = {k: os.environ.get(k) for k in env}
    for k, v in env.items():
        if v is None:
            os.environ.pop(k, None)
        else:
            os.environ[k] = v
    try:
        return Game(PROGRAM)
    finally:
        for k, v in saved.items():
            if v is None:
                os.environ.pop(k, None)
            else:
                os.environ[k] = v


def loaded(game, library):
    with open("/proc/%d/maps" % game.proc.pid) as maps:
        return library in maps.read()


def finish(game, what):
    """SIGTERM ends the program with status 0, and nothing about sound or the desktop's
    settings came on the error stream."""
    code = game.terminate()
    check(code == 0, "%s: the program ends with status 0 on SIGTERM (got %r)" % (what, code))
    time.sleep(0.2)  # the last lines of the error stream
    lines = list(game.seen)
    while not game.lines.empty():
        lines.append(game.lines.get())
    complaints = [l for l in lines if re.search(r"pulse|canberra|alsa|sound|glib|\bgio\b|dconf|xsettings|\bxcb\b",
                                                l, re.IGNORECASE)]
    check(not complaints, "%s: nothing about sound on the error stream (%r)" % (what, complaints[:3]))


def still_answers(game, what):
    """OK on the setup panel still starts a game: the program neither hangs nor ended."""
    game.click(*SETUP_OK)
    check(game.wait_for("Picture2.Visible=1") is not None, "%s: the game still answers the next click" % what)
    finish(game, what)


def quiet_then_back(recorder, game, what, turn_on):
    """A refusal while the desktop says off is silent; after turn_on, the next refusal plays
    the theme of the test's own. Returns the peaks, for the report."""
    quiet = recorder.peak_after(lambda: game.click(*FLAG))
    check(quiet < SILENT, "%s off: a refusal is silent (peak %.3f)" % (what, quiet))
    turn_on()
    time.sleep(1.0)  # the change reaches the game's side of the desktop's settings
    peak, length = recorder.sound_after(lambda: game.click(*FLAG), listen=THEME_BELL_SECONDS + 1.0)
    check(peak > HEARD, "%s on again while the game runs: the next refusal sounds (peak %.3f)" % (what, peak))
    check(length > LONG, "%s names the test's theme: its bell is the one heard (%.2f s long)" % (what, length))
    return quiet, peak, length


def main():
    missing = [t for t in ("pulseaudio", "parec", "pactl", "xdotool", "xsettingsd") if not shutil.which(t)]
    if not os.path.exists("/usr/share/glib-2.0/schemas/org.gnome.desktop.sound.gschema.xml"):
        missing.append("the desktop's sound schema (gsettings-desktop-schemas)")
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP

    figures = []
    x_session = XSession()
    with tempfile.TemporaryDirectory() as root:
        no_theme = os.path.join(root, "no-theme")
        os.makedirs(no_theme)
        data_home = os.path.join(root, "data")
        make_theme(data_home)
        server = SoundServer(os.path.join(root, "server"))
        try:
            check(server.wait_ready(), "the test's own sound server starts")
            if failures:
                print(open(os.path.join(root, "server", "pulseaudio.log")).read())
                return 1
            recorder = Recorder(server)
            check(recorder.wait_flowing(), "parec records the sink's monitor")
            env = dict(server.client_env, XDG_DATA_HOME=data_home)
            game = start_game(env)
            plain = recorder.peak_after(lambda: game.click(*PLAIN))
            check(plain < SILENT, "a plain click is silent (peak %.3f)" % plain)
            # The start-up stays as it was: the sound library and GIO are opened at the first
            # refusal.
            for library in ("libcanberra", "libgio"):
                check(not loaded(game, library), "%s is not loaded before the first refusal" % library)
            refused, length = recorder.sound_after(lambda: game.click(*FLAG))
            check(refused > HEARD, "a refused click carries sound (peak %.3f)" % refused)
            check(length < LONG, "with nothing chosen, the freedesktop theme's bell (%.2f s long)" % length)
            figures.append(("nothing chosen", "%.3f, the freedesktop bell (%.2f s)" % (refused, length)))
            check(loaded(game, "libcanberra"), "the first refusal opened the sound library")
            # A burst of refusals, then silence again soon after: one bell at a time, none queued.
            for _ in range(10):
                game.click(*FLAG)
            burst = time.monotonic()
            after = recorder.peak_between(burst + 1.0, burst + 3.0)
            check(after < SILENT, "a burst of refusals leaves no queue of bells (peak %.3f)" % after)
            finish(game, "the desktop's theme")

            # Alert sounds off in GSettings, as GNOME, Cinnamon and Budgie keep them; then on
            # again, with the test's theme chosen there.
            write_gsettings(event_sounds="false")
            game = start_game(env)
            quiet, peak, length = quiet_then_back(
                recorder, game, "GSettings event-sounds",
                lambda: write_gsettings(event_sounds="true", theme_name="'%s'" % THEME))
            figures.append(("GSettings event-sounds false", "%.3f" % quiet))
            figures.append(("theme chosen in GSettings", "%.3f, %.2f s" % (peak, length)))
            finish(game, "GSettings")

            # Event sounds off in the X session, as Xfce and MATE keep them, GNOME's keys at
            # their defaults; then on again, naming the test's theme, which wins over the one
            # GSettings names.
            write_gsettings(theme_name="'freedesktop'")
            manager = XSettingsManager(root, "Net/EnableEventSounds 0\n")
            try:
                check(x_session.wait_for_manager(True), "xsettingsd owns the X session's settings")
                game = start_game(env)
                quiet, peak, length = quiet_then_back(
                    recorder, game, "XSettings Net/EnableEventSounds",
                    lambda: manager.change('Net/EnableEventSounds 1\nNet/SoundThemeName "%s"\n' % THEME))
                figures.append(("XSettings Net/EnableEventSounds 0", "%.3f" % quiet))
                figures.append(("theme chosen in XSettings", "%.3f, %.2f s" % (peak, length)))
                finish(game, "XSettings")
            finally:
                manager.stop()
            os.remove(KEYFILE)

            # A damaged settings property says nothing: the bell rings as without a manager.
            check(x_session.wait_for_manager(False), "the X session's settings have no owner again")
            damaged = DamagedSettings()
            try:
                game = start_game(env)
                peak = recorder.peak_after(lambda: game.click(*FLAG))
                check(peak > HEARD, "a damaged XSettings property rings as without one (peak %.3f)" % peak)
                finish(game, "a damaged XSettings property")
            finally:
                damaged.stop()

            # No sound theme at all, and no GSettings schema either: the game's own bell.
            own = start_game(dict(server.client_env, XDG_DATA_DIRS=no_theme, XDG_DATA_HOME=no_theme))
            peak = recorder.peak_after(lambda: own.click(*FLAG))
            check(peak > HEARD, "without a sound theme the game's own bell sounds (peak %.3f)" % peak)

            # The server dies while the game runs.
            recorder.stop()
            server.stop()
            own.click(*FLAG)
            still_answers(own, "after the sound server died")
        finally:
            server.stop()

    # A second run with no sound server at all.
    silent = start_game({"PULSE_SERVER": "unix:" + os.path.join(tempfile.gettempdir(), "no-such-sound-server")})
    silent.click(*FLAG)
    still_answers(silent, "without a sound server")

    print("peaks recorded:")
    for what, figure in figures:
        print("  %-36s %s" % (what, figure))
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
