#!/usr/bin/env python3
"""The real program as a screen reader meets it: under X, with an accessibility bus of the test's
own, read through AT-SPI (libatspi's GObject bindings) at setup, in play and after a roll.

- No showing control a player can use is without a name, and the roles are the right ones:
  radio buttons, a check box, text boxes, a list, push buttons that can be pressed, the player
  panels, the dice panel and the board's forty fields.
- The closed language list shows no items.
- The keyboard: Tab goes round the setup panel in the window's order, Space chooses an option
  button and ticks the check box (keys through the X server's test extension, the focus read
  through AT-SPI).
- What is worth speaking reaches AT-SPI as it happens: the dice and where the walk ended as the
  window's notification, a new message as a text change of the message line and as the
  notification too.

Usage: accessibility_test.py PROGRAM, under an X server (xvfb-run). The test starts its own
D-Bus session (dbus-run-session) and in it the accessibility bus (at-spi-bus-launcher), so it
never meets the desktop's. Everything it needs comes from Debian's at-spi2-core,
gir1.2-atspi-2.0, python3-gi, dbus-daemon and xdotool; without one of them it fails and says
which."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PRIVATE = "VZ_ACCESSIBILITY_TEST_BUS"

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def missing_tools():
    need = []
    for tool, package in (("dbus-run-session", "dbus-daemon"), ("xdotool", "xdotool")):
        if not shutil.which(tool):
            need.append(f"{tool} ({package})")
    if not os.access(LAUNCHER, os.X_OK):
        need.append(f"{LAUNCHER} (at-spi2-core)")
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError) as e:
        need.append(f"libatspi's Python bindings (python3-gi, gir1.2-atspi-2.0): {e}")
    return need


if os.environ.get(PRIVATE) != "1":
    # A session bus of the test's own, which ends with it.
    need = missing_tools()
    if need:
        print("FAIL the accessibility test needs: " + "; ".join(need), flush=True)
        sys.exit(1)
    if not os.environ.get("DISPLAY"):
        print("FAIL no X display: run the test under xvfb-run", flush=True)
        sys.exit(1)
    os.environ[PRIVATE] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

import warnings  # noqa: E402

import gi  # noqa: E402

# The action names are read by the call this release of libatspi has; a later one renames it.
warnings.filterwarnings("ignore", message=".*get_action_name is deprecated")
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

R = Atspi.Role
S = Atspi.StateType
# What a player can use: a showing object of one of these roles, or one that takes the focus or
# can be pressed.
USABLE_ROLES = {R.PUSH_BUTTON, R.RADIO_BUTTON, R.CHECK_BOX, R.COMBO_BOX, R.TEXT, R.ENTRY, R.LINK}


class Obj:
    """One object of the tree as read once."""

    def __init__(self, acc, parent):
        self.acc = acc
        self.parent = parent
        self.role = acc.get_role()
        self.name = acc.get_name() or ""
        self.description = acc.get_description() or ""
        states = acc.get_state_set()
        self.showing = states.contains(S.SHOWING)
        self.focusable = states.contains(S.FOCUSABLE)
        self.checked = states.contains(S.CHECKED)
        self.enabled = states.contains(S.ENABLED)
        self.interfaces = set(acc.get_interfaces())
        self.actions = ([Atspi.Action.get_action_name(acc, i) for i in range(Atspi.Action.get_n_actions(acc))]
                        if "Action" in self.interfaces else [])

    def pressable(self):
        return any(a.lower() in ("press", "toggle") for a in self.actions)

    def usable(self):
        return self.showing and (self.role in USABLE_ROLES or self.focusable or self.pressable())

    def text(self):
        if "Text" not in self.interfaces:
            return None
        return Atspi.Text.get_text(self.acc, 0, Atspi.Text.get_character_count(self.acc))

    def press(self):
        for i, name in enumerate(self.actions):
            if name.lower() in ("press", "toggle"):
                Atspi.Action.do_action(self.acc, i)
                return
        raise AssertionError(f"{self.name!r} cannot be pressed")

    def __repr__(self):
        return f"{self.role.value_nick} {self.name!r}"


def walk(app):
    out = []

    def rec(acc, parent):
        o = Obj(acc, parent)
        out.append(o)
        for i in range(acc.get_child_count()):
            child = acc.get_child_at_index(i)
            if child is not None:
                rec(child, o)

    rec(app, None)
    return out


def pump(seconds):
    """Lets the events that arrived be handled, for a while."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_until(test, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if test():
            return True
    print(f"     (waited {seconds} s for {what})", flush=True)
    return False


class Heard:
    """The events of the program that a screen reader speaks from."""

    def __init__(self, pid):
        self.pid = pid
        self.said = []  # the notification's names as it shows
        self.inserted = []  # (role, text) of text insertions
        self.focused = []  # names of what took the focus
        self._listeners = []
        for kind, handler in (("object:state-changed:showing", self._showing),
                              ("object:text-changed:insert", self._insert),
                              ("object:state-changed:focused", self._focus)):
            listener = Atspi.EventListener.new(handler)
            listener.register(kind)
            self._listeners.append(listener)

    def _ours(self, event):
        try:
            return event.source.get_process_id() == self.pid
        except GLib.Error:
            return False

    def _showing(self, event):
        if event.detail1 == 1 and self._ours(event) and event.source.get_role() == R.NOTIFICATION:
            self.said.append(event.source.get_name())

    def _insert(self, event):
        if self._ours(event):
            self.inserted.append((event.source.get_role(), event.any_data))

    def _focus(self, event):
        if event.detail1 == 1 and self._ours(event):
            self.focused.append(event.source.get_name())


def find(objs, name, role=None):
    found = [o for o in objs if o.name == name and (role is None or o.role == role)]
    return found[0] if found else None


def nameless(objs):
    return [o for o in objs if o.usable() and not o.name.strip()]


def report(objs, moment):
    showing = [o for o in objs if o.showing]
    unnamed = [o for o in showing if not o.name.strip()]
    print(f"     {moment}: {len(objs)} objects, {len(showing)} showing, {len(unnamed)} of them nameless "
          f"({', '.join(sorted({o.role.value_nick for o in unnamed})) or 'none'})", flush=True)


def check_roles(objs, expected, moment):
    for name, roles in expected:
        o = next((o for o in objs if o.name == name and o.showing), None)
        check(o is not None and o.role in roles,
              f"{moment}: {name!r} shows as {' or '.join(r.value_nick for r in roles)} ({o!r})")


def check_named(objs, moment):
    unnamed = nameless(objs)
    check(not unnamed, f"{moment}: every showing control a player can use has a name {unnamed}")


def start(program, config):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=config, LANGUAGE="en", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return subprocess.Popen([program], env=env)


def application(pid, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                pass
        pump(0.2)
    return None


def window_id(pid):
    out = subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(pid),
                          "--name", "^Vendaria ZUR"], capture_output=True, text=True, timeout=30)
    return out.stdout.split()[0]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True, timeout=30)


def setup(app, heard, wid):
    objs = walk(app)
    report(objs, "setup")
    check_named(objs, "setup")
    check_roles(objs, [
        ("2 players", {R.RADIO_BUTTON}), ("3 players", {R.RADIO_BUTTON}), ("4 players", {R.RADIO_BUTTON}),
        ("Name of player 1", {R.TEXT, R.ENTRY}), ("Name of player 2", {R.TEXT, R.ENTRY}),
        ("Language", {R.COMBO_BOX}), ("Classic rules", {R.CHECK_BOX}), ("OK", {R.PUSH_BUTTON}),
        ("Minimise", {R.PUSH_BUTTON}), ("Close", {R.PUSH_BUTTON}), ("Token of player 1", {R.IMAGE}),
        ("Vendaria ZUR HomePage", {R.LINK}), ("Game setup", {R.PANEL}), ("Number of players", {R.PANEL}),
    ], "setup")
    ok = find(objs, "OK", R.PUSH_BUTTON)
    check(ok is not None and ok.pressable(), "setup: OK can be pressed")
    box = find(objs, "Name of player 1")
    check(box is not None and box.text() == "Player 1", f"setup: the first name box holds its text ({box and box.text()!r})")
    third = find(objs, "Name of player 3")
    check(third is not None and not third.showing, "setup: the third name box is not showing with two players")
    lang = find(objs, "Language", R.COMBO_BOX)
    items = [o for o in objs if lang and o.parent is not None and o.showing and _under(o, lang)]
    check(lang is not None and not items, f"setup: the closed language list shows no items {items}")

    # The keyboard: Tab round the setup panel, Space on an option and on the check box.
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False, timeout=30)
    pump(0.5)
    heard.focused.clear()
    key(*["Tab"] * 8)
    wait_until(lambda: len(heard.focused) >= 8, 10, "the focus to move eight times")
    order = ["2 players", "3 players", "4 players", "Name of player 1", "Name of player 2", "Language",
             "Classic rules"]
    seen = heard.focused[-8:]
    rounds = len(seen) == 8 and seen[0] in order and all(
        seen[i] == order[(order.index(seen[0]) + i) % len(order)] for i in range(8))
    check(rounds, f"keyboard: Tab goes round the setup panel in the window's order ({seen})")
    # From wherever the focus is, on to "3 players", then Space.
    steps = (order.index("3 players") - order.index(seen[-1])) % len(order) if seen and seen[-1] in order else 0
    if steps:
        key(*["Tab"] * steps)
    key("space")
    wait_until(lambda: getattr(find(walk(app), "3 players"), "checked", False), 5, "3 players to be chosen")
    objs = walk(app)
    check(find(objs, "3 players").checked and not find(objs, "2 players").checked,
          "keyboard: Space chooses the focused option button")
    check(find(objs, "Name of player 3").showing, "keyboard: the third name box shows for three players")
    # The third name box now takes its turn too: on until the check box has the focus.
    for _ in range(len(order) + 1):
        if heard.focused and heard.focused[-1] == "Classic rules":
            break
        key("Tab")
        pump(0.3)
    key("space")
    wait_until(lambda: getattr(find(walk(app), "Classic rules"), "checked", False), 5, "the check box to be ticked")
    check(find(walk(app), "Classic rules").checked, "keyboard: Space ticks the focused check box")
    check("Roll the dices" not in heard.focused and "OK" not in heard.focused,
          "keyboard: the skinned buttons stay out of the Tab order")
    return find(walk(app), "OK", R.PUSH_BUTTON)


def _under(o, ancestor):
    p = o.parent
    while p is not None:
        if p is ancestor:
            return True
        p = p.parent
    return False


def play(app, heard):
    objs = walk(app)
    report(objs, "in play")
    check_named(objs, "in play")
    check_roles(objs, [
        ("New Game", {R.PUSH_BUTTON}), ("Help", {R.PUSH_BUTTON}), ("Roll the dices", {R.PUSH_BUTTON}),
        ("Player 1", {R.PANEL}), ("Player 2", {R.PANEL}), ("Player 3", {R.PANEL}),
        ("Player 1's turn", {R.PANEL}), ("Player's menu", {R.PUSH_BUTTON}),
        ("Haiti", {R.PUSH_BUTTON}), ("Go", {R.LABEL}), ("Jail", {R.LABEL}), ("Luxury tax", {R.LABEL}),
        ("Messages", {R.PANEL}),
    ], "in play")
    for o in objs:
        if o.pressable() and o.role == R.PUSH_BUTTON and o.showing and not o.enabled:
            check(False, f"in play: {o!r} can be pressed while disabled")
    panel = find(objs, "Player 1", R.PANEL)
    check(panel is not None and panel.description == "Total capital 3000",
          f"in play: a player panel tells the capital ({panel and panel.description!r})")
    fields = [o for o in objs if o.showing and o.parent is not None and o.parent.role in (R.FRAME, R.WINDOW)
              and o.role in (R.PUSH_BUTTON, R.LABEL) and (o.description.startswith(("Price", "Tax")) or
                                                            o.name in ("Go", "Jail", "Parking", "Go to jail",
                                                                       "Luck", "Possible"))]
    check(len(fields) == 40, f"in play: the board's forty fields are told ({len(fields)})")
    tax = find(objs, "Property tax")
    check(tax is not None and tax.description == "Tax 200", "in play: a tax field tells its tax")
    haiti = find(objs, "Haiti")
    check(haiti is not None and haiti.description == "Price 60", "in play: a field tells its price")
    return objs


def rolls(app, heard):
    """Rolls, turn by turn, until a roll brings a message; each roll must be heard."""
    for attempt in range(30):
        objs = walk(app)
        roll = next((o for o in objs if o.name == "Roll the dices" and o.showing), None)
        if roll is None:
            find(objs, "Next", R.PUSH_BUTTON).press()
            wait_until(lambda: any(s.endswith("'s turn") for s in heard.said), 10, "the next turn")
            heard.said.clear()
            continue
        heard.said.clear()
        heard.inserted.clear()
        roll.press()
        dice = wait_until(lambda: any(re.fullmatch(r"Dice [1-6] and [1-6]", s) for s in heard.said), 10,
                          "the dice to be told")
        if attempt == 0:
            check(dice, f"after a roll: the dice are told as the window's notification ({heard.said})")
            walked = wait_until(lambda: any(" stands on " in s for s in heard.said), 20, "the walk's end")
            check(walked, f"after a roll: where the walk ended is told ({heard.said})")
            panel = find(walk(app), "Player 1's turn", R.PANEL)
            check(panel is not None and re.fullmatch(r"Dice [1-6] and [1-6]", panel.description),
                  f"after a roll: the dice panel shows the dice ({panel and panel.description!r})")
        else:
            wait_until(lambda: any(" stands on " in s for s in heard.said), 20, "the walk's end")
        pump(0.3)
        line = next((o for o in walk(app) if o.role == R.LABEL and o.parent is not None and
                     o.parent.name == "Messages"), None)
        message = line.name if line else ""
        if message:
            check(message in heard.said, f"after a roll: the message {message!r} is told as the notification")
            check((R.LABEL, message) in heard.inserted,
                  f"after a roll: the message line tells its new text as inserted ({heard.inserted})")
            check(line.text() == message, "after a roll: the message line reads as its text")
            return
    check(False, "after 30 rolls: no roll brought a message")


def main():
    program = sys.argv[1]
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"])
    config = tempfile.TemporaryDirectory()
    game = None
    try:
        time.sleep(0.5)
        game = start(program, config.name)
        app = application(game.pid)
        if app is None:
            check(False, "the program appears on the accessibility bus")
            return
        heard = Heard(game.pid)
        wid = window_id(game.pid)
        pump(1)
        ok = setup(app, heard, wid)
        ok.press()
        wait_until(lambda: find(walk(app), "Roll the dices", R.PUSH_BUTTON) is not None, 10, "the game to start")
        check(any(s == "Player 1's turn" for s in heard.said), f"start: whose turn it is is told ({heard.said})")
        play(app, heard)
        rolls(app, heard)
    finally:
        if game is not None:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
        launcher.terminate()
        launcher.wait(timeout=10)
        config.cleanup()
    print(f"{len(failures)} failed", flush=True)


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
