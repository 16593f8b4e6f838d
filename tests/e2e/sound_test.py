#!/usr/bin/env python3
"""The bell of a refusal, heard for real: the real program under X, playing into a PulseAudio
server of the test's own whose only sink is a null sink, whose monitor parec records.

A click on a flag of the board before any game has started is refused and must carry sound; a
click on the empty centre area must not. Without the desktop's sound theme the game's own bell
must sound instead. When the server dies mid-game, and in a second run with no sound server at
all, the game must go on answering clicks.

Usage: sound_test.py PROGRAM. Exits 77 (skipped) without pulseaudio or parec; scripts/test
installs them. Works as root (as CI runs) and as a normal user: the server gets a private home
and runtime folder, loads only the modules named here and never ends on its own."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

from end_to_end import Game, SETUP_OK, check, failures, passes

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
        return max((abs(s) for s in samples), default=0) / 32768.0

    def peak_after(self, action, listen=2.0):
        """The loudest sample from just before action until listen seconds after it."""
        start = time.monotonic() - 0.3
        action()
        return self.peak_between(start, time.monotonic() + listen)

    def stop(self):
        self.proc.kill()
        self.proc.wait()


def start_game(env):
    """The program with these sound settings (None: the variable is unset). Each start has a
    cache folder of its own: libcanberra keeps where it found a sound there."""
    env = dict(env, XDG_CACHE_HOME=tempfile.mkdtemp(dir=CACHES.name))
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


def sound_library_loaded(game):
    with open("/proc/%d/maps" % game.proc.pid) as maps:
        return "libcanberra" in maps.read()


def still_answers(game, what):
    """OK on the setup panel still starts a game: the program neither hangs nor ended."""
    game.click(*SETUP_OK)
    check(game.wait_for("Picture2.Visible=1") is not None, "%s: the game still answers the next click" % what)
    code = game.terminate()
    check(code == 0, "%s: the program ends with status 0 on SIGTERM (got %r)" % (what, code))
    time.sleep(0.2)  # the last lines of the error stream
    lines = list(game.seen)
    while not game.lines.empty():
        lines.append(game.lines.get())
    complaints = [l for l in lines if re.search(r"pulse|canberra|alsa|sound", l, re.IGNORECASE)]
    check(not complaints, "%s: nothing about sound on the error stream (%r)" % (what, complaints[:3]))


def main():
    missing = [t for t in ("pulseaudio", "parec", "pactl", "xdotool") if not shutil.which(t)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP

    with tempfile.TemporaryDirectory() as root:
        no_theme = os.path.join(root, "no-theme")
        os.makedirs(no_theme)
        server = SoundServer(os.path.join(root, "server"))
        try:
            check(server.wait_ready(), "the test's own sound server starts")
            if failures:
                print(open(os.path.join(root, "server", "pulseaudio.log")).read())
                return 1
            recorder = Recorder(server)
            check(recorder.wait_flowing(), "parec records the sink's monitor")
            game = start_game(server.client_env)
            plain = recorder.peak_after(lambda: game.click(*PLAIN))
            check(plain < SILENT, "a plain click is silent (peak %.3f)" % plain)
            # The start-up stays as it was: the sound library is opened at the first refusal.
            check(not sound_library_loaded(game), "no sound library is loaded before the first refusal")
            refused = recorder.peak_after(lambda: game.click(*FLAG))
            check(refused > HEARD, "a refused click carries sound (peak %.3f)" % refused)
            check(sound_library_loaded(game), "the first refusal opened the sound library")
            # A burst of refusals, then silence again soon after: one bell at a time, none queued.
            for _ in range(10):
                game.click(*FLAG)
            burst = time.monotonic()
            after = recorder.peak_between(burst + 1.0, burst + 3.0)
            check(after < SILENT, "a burst of refusals leaves no queue of bells (peak %.3f)" % after)
            code = game.terminate()
            check(code == 0, "the program ends with status 0 on SIGTERM (got %r)" % code)

            # No sound theme at all: the game's own bell.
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

    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
