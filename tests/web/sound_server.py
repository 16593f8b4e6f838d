# sound_server.py: a PulseAudio server of the test's own whose only sink is a null sink, and its
# monitor recorded by parec, so that a browser's sound is heard for real. The server gets a
# private home and runtime folder, loads only the modules named here and never ends on its own;
# as root (as CI runs) it warns and goes on.
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time

RATE = 8000  # samples per second of the recording, plenty to hear a bell
HEARD = 0.02  # a bell is well above this share of full scale; silence on a null sink is zeros


class SoundServer:
    def __init__(self):
        for tool in ("pulseaudio", "pactl", "parec"):
            if not shutil.which(tool):
                raise RuntimeError("no %s found (Debian: pulseaudio, pulseaudio-utils)" % tool)
        self.root = tempfile.mkdtemp(prefix="vendaria-sound-")
        home, runtime = os.path.join(self.root, "home"), os.path.join(self.root, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        socket = os.path.join(runtime, "native")
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, PULSE_RUNTIME_PATH=os.path.join(runtime, "pulse"),
                   PULSE_STATE_PATH=os.path.join(runtime, "state"))
        env.pop("PULSE_SERVER", None)
        self.server = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1", "--disallow-exit",
             "--use-pid-file=no", "--log-target=stderr",
             "-L", "module-null-sink sink_name=vz_null rate=%d" % RATE,
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # What a client of this server (the browser) is started with.
        self.client_env = {"PULSE_SERVER": "unix:" + socket}
        self.recorder = None
        self.data = bytearray()
        self.began = None  # when the recording's first sample was played, by the monotonic clock
        self.lock = threading.Lock()
        client = dict(os.environ, **self.client_env)
        deadline = time.monotonic() + 30
        while subprocess.run(["pactl", "info"], env=client, capture_output=True, timeout=10).returncode != 0:
            if self.server.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise RuntimeError("the sound server did not start")
            time.sleep(0.1)
        self.recorder = subprocess.Popen(
            ["parec", "-d", "vz_null.monitor", "--raw", "--format=s16le", "--channels=1", "--rate=%d" % RATE,
             "--latency-msec=20"], env=client, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._record, daemon=True).start()

    def _record(self):
        # The server hands the samples over in bursts, up to a second late; but it plays them in
        # real time, and no sample arrives before it was played, so the earliest arrival less
        # the samples before it is when the recording began.
        while True:
            chunk = self.recorder.stdout.read1(4096)
            if not chunk:
                return
            arrived = time.monotonic()
            with self.lock:
                self.data += chunk
                began = arrived - len(self.data) // 2 / RATE
                self.began = began if self.began is None else min(self.began, began)

    def wait_flowing(self):
        """Waits until a second has been recorded, so that the recording takes in what comes."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and self.recorder.poll() is None:
            with self.lock:
                if len(self.data) >= 2 * RATE:
                    return
            time.sleep(0.05)
        raise RuntimeError("the sound server's recorder records nothing")

    def heard_since(self, moment, listen=2.0):
        """The loudest sound (a share of full scale) recorded from a moment (time.monotonic())
        until `listen` seconds after it; nothing else plays into the sink."""
        end = moment + listen
        while time.monotonic() < end:
            time.sleep(0.05)
        deadline = time.monotonic() + 30  # a bound against a recorder that stopped, not a measure
        while True:
            with self.lock:
                began = self.began
                first = max(0, int((moment - began) * RATE)) * 2
                last = max(0, int((end - began) * RATE)) * 2
                if len(self.data) >= last or time.monotonic() > deadline or self.recorder.poll() is not None:
                    part = bytes(self.data[first:last])
                    break
            time.sleep(0.05)
        samples = struct.unpack("<%dh" % (len(part) // 2), part)
        return max((abs(s) for s in samples), default=0) / 32768.0

    def stop(self):
        for p in (self.recorder, self.server):
            if p and p.poll() is None:
                p.kill()
            if p:
                p.wait()
        if self.recorder:
            self.recorder.stdout.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
