#!/usr/bin/python3
# bell_sound.py: writes the game's own bell, the short sound of a refusal that plays where the
# desktop's sound theme has no bell of its own.
#
# A soft strike of two partials (a fifth apart) that dies away within a fifth of a second: short
# enough that a quick series of refusals never piles up, and clearly heard on laptop speakers.
# Only Python's standard library is used, and the output depends on nothing but this file, so
# the same script always writes the same bytes. Run from the repository root:
#     python3 tools/soundgen/bell_sound.py assets/sounds/bell.wav
import math
import struct
import sys
import wave

RATE = 22050  # samples per second; a bell has nothing above 8 kHz worth keeping
LENGTH = 0.18  # seconds
PARTIALS = ((880.0, 0.55), (1320.0, 0.25))  # frequency in Hz, share of full scale
ATTACK = 0.004  # seconds of rise, so that the start does not click
DECAY = 0.045  # seconds in which the sound falls to 1/e
PEAK = 0.7  # of full scale, leaving room for the desktop's own mixing


def samples():
    count = int(RATE * LENGTH)
    fade_out = int(RATE * 0.01)
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / ATTACK) * math.exp(-t / DECAY)
        if i >= count - fade_out:
            envelope *= (count - i) / fade_out
        value = sum(share * math.sin(2 * math.pi * freq * t) for freq, share in PARTIALS)
        yield int(round(32767 * PEAK * envelope * value / sum(s for _, s in PARTIALS)))


def main(target):
    data = b"".join(struct.pack("<h", s) for s in samples())
    with wave.open(target, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: bell_sound.py OUT.wav")
    main(sys.argv[1])
