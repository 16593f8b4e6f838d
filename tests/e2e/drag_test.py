#!/usr/bin/env python3
"""The title strip's drag on the real program under X: the window must move by exactly the
distance the mouse moved, also when the mouse moves quickly.

The pointer is driven through the X server's test extension (XTest), as a real mouse drives it:
the press, a path of movements and the release reach the server back to back, each movement sent
on its own at once with no pause for the game to keep up, so that the game handles movements the
server made while the window still stood where an earlier movement had not yet moved it. Then,
for contrast, the same with a pause after every movement. Each drag must leave the window
exactly as far from where it started as the pointer went; the test prints how many of how many
drags were exact. Before them, the other buttons: only the left button drags, and the release of
any button ends a drag, so the middle or the right button pressed and released in the middle of
a drag leaves the window where it then stood, although the left button is still held.

Usage: drag_test.py PROGRAM. Runs on a display of its own (xvfb-run), with no window manager,
so the window's place on the screen is the one the game gives it."""

import random
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

from end_to_end import Game, check, failures, passes

QUICK_DRAGS = 24
SLOW_DRAGS = 4
# A point on the title strip, in pixels from the window's corner, and how far it stays from the
# screen's edges so that the pointer, which the screen holds inside it, is never held back.
GRAB = (300, 90)
MARGIN = 20


class Pointer:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.width = self.display.screen().width_in_pixels
        self.height = self.display.screen().height_in_pixels

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))

    def button(self, down, number=1):
        xtest.fake_input(self.display, X.ButtonPress if down else X.ButtonRelease, number)

    def send(self):
        self.display.sync()

    def place_of(self, window):
        """Where the window's top-left corner lies on the screen."""
        w = self.display.create_resource_object("window", window)
        at = self.root.translate_coords(w, 0, 0)
        return at.x, at.y

    def settled_place_of(self, window):
        """The window's place once it has stopped moving: the same for a quarter of a second."""
        last, since = None, time.monotonic()
        end = time.monotonic() + 10  # a bound against a window that never settles
        while time.monotonic() < end:
            self.send()
            now = self.place_of(window)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since > 0.25:
                break
            time.sleep(0.02)
        return last


def path(rng, start, end):
    """A mouse's way from start to end: a few wobbling steps, as a hand moves it."""
    steps = rng.randint(6, 20)
    points = []
    for i in range(1, steps + 1):
        t = i / steps
        wobble = 0 if i == steps else rng.randint(-12, 12)
        points.append((start[0] + (end[0] - start[0]) * t + wobble, start[1] + (end[1] - start[1]) * t + wobble))
    return [(round(x), round(y)) for x, y in points]


def drag(pointer, game, rng, pause):
    """One drag of the title strip to a random place; whether the window moved exactly as far
    as the pointer, and what happened."""
    left, top = pointer.settled_place_of(game.window)
    grab = (left + GRAB[0], top + GRAB[1])
    target = (rng.randint(MARGIN, pointer.width - MARGIN), rng.randint(MARGIN, pointer.height - MARGIN))
    pointer.move(*grab)
    pointer.send()
    time.sleep(0.1)  # the game sees the pointer arrive before the press
    pointer.button(True)
    for point in path(rng, grab, target):
        pointer.move(*point)
        pointer.display.flush()  # each movement on its way at once, as a mouse sends it
        if pause:
            time.sleep(pause)
    pointer.button(False)
    pointer.send()
    expected = (left + target[0] - grab[0], top + target[1] - grab[1])
    got = pointer.settled_place_of(game.window)
    return got == expected, "from %r by %+d, %+d: at %r, not %r" % (
        (left, top), target[0] - grab[0], target[1] - grab[1], got, expected)


def other_button(pointer, game, number):
    """The other button alone on the title strip, then in the middle of a left drag: where the
    window stood after each, and where it should have stood."""
    left, top = pointer.settled_place_of(game.window)
    grab = (left + GRAB[0], top + GRAB[1])
    pointer.move(*grab)
    pointer.send()
    time.sleep(0.1)
    pointer.button(True, number)
    pointer.move(grab[0] + 60, grab[1] + 40)
    pointer.button(False, number)
    pointer.send()
    alone = pointer.settled_place_of(game.window)
    pointer.move(*grab)
    pointer.send()
    time.sleep(0.1)
    pointer.button(True)
    pointer.move(grab[0] + 30, grab[1] + 20)
    pointer.send()
    held = pointer.settled_place_of(game.window)
    pointer.button(True, number)
    pointer.button(False, number)
    pointer.send()
    time.sleep(0.1)  # the game sees the release before the left button moves on
    pointer.move(grab[0] + 90, grab[1] + 70)
    pointer.send()
    after = pointer.settled_place_of(game.window)
    pointer.button(False)
    pointer.send()
    return (alone, held, after), ((left, top), (left + 30, top + 20), (left + 30, top + 20))


def main():
    program = sys.argv[1]
    game = Game(program)
    pointer = Pointer()
    for number, name in ((2, "middle"), (3, "right")):
        got, wanted = other_button(pointer, game, number)
        what = "the %s button alone moves nothing, and its click ends a left drag" % name
        if got != wanted:
            what += ": the window at %r, %r, %r, not %r, %r, %r" % (got + wanted)
        check(got == wanted, what)
    rng = random.Random(2026)
    for what, drags, pause in (("quick", QUICK_DRAGS, 0), ("slow", SLOW_DRAGS, 0.03)):
        exact = 0
        wrong = []
        for _ in range(drags):
            ok, how = drag(pointer, game, rng, pause)
            exact += ok
            if not ok:
                wrong.append(how)
        check(exact == drags, "%s drags that moved the window exactly as far as the pointer: %d of %d%s" % (
            what, exact, drags, "".join("\n     " + w for w in wrong[:5])))
    code = game.terminate()
    check(code == 0, "the program ends with status 0 on SIGTERM (got %r)" % code)
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
