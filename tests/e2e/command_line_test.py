#!/usr/bin/env python3
"""The program's command line, answered with no display at all: --help, --help-all (which adds
Qt's own options) and --version print and end with status 0, an unknown option or an argument is
refused on the error stream with status 2, and Qt's own options still reach Qt.

Usage: command_line_test.py PROGRAM VERSION."""

import os
import subprocess
import sys

PROGRAM, VERSION = sys.argv[1:3]

# arguments, status, what the standard output holds, what the error stream holds, what the
# standard output does not hold
QT_OPTION_LINES = ["  -platform <name[:options]>", "  -style <style>", "  -display <host:display[.screen]>",
                   "  -widgetcount  "]
CASES = [
    (["--help"], 0, ["Usage: vendaria [options]", "--version", "--help-all", "-platform"], [], QT_OPTION_LINES),
    (["-h"], 0, ["Usage: vendaria [options]"], [], []),
    (["--help-all"], 0, ["Usage: vendaria [options]", "--version"] + QT_OPTION_LINES, [], []),
    (["--version"], 0, ["Vendaria ZUR " + VERSION + "\n"], [], []),
    (["--no-such-option"], 2, [], ["vendaria: Unknown option 'no-such-option'.", "--help"], []),
    (["-x"], 2, [], ["Unknown option 'x'"], []),
    (["saved-game.txt"], 2, [], ["unexpected argument 'saved-game.txt'"], []),
    (["-platform"], 2, [], ["Missing value after '-platform'"], []),
]


def main():
    # No display of any kind: these answers must never need one.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    failed = 0
    for args, status, out_has, err_has, out_lacks in CASES:
        run = subprocess.run([PROGRAM, *args], env=env, capture_output=True, text=True, timeout=60)
        problems = []
        if run.returncode != status:
            problems.append("status %d, not %d" % (run.returncode, status))
        problems += ["no %r on the standard output" % s for s in out_has if s not in run.stdout]
        problems += ["no %r on the error stream" % s for s in err_has if s not in run.stderr]
        problems += ["%r on the standard output" % s for s in out_lacks if s in run.stdout]
        if status == 0 and run.stderr:
            problems.append("something on the error stream")
        if status != 0 and run.stdout:
            problems.append("something on the standard output")
        print(("ok   " if not problems else "FAIL ") + " ".join(args) + ": " + ("; ".join(problems) or "as expected"))
        if problems:
            print(run.stdout + run.stderr)
            failed += 1

    # Qt's own options are handed on: the window is built on the platform named and painted
    # once, then the program ends by itself.
    run = subprocess.run([PROGRAM, "-platform", "offscreen"], env=dict(env, VENDARIA_REPORT_SHOWN="2"),
                         capture_output=True, text=True, timeout=60)
    ok = run.returncode == 0 and run.stdout.strip() == "shown"
    print(("ok   " if ok else "FAIL ") + "-platform offscreen reaches Qt and the window is painted")
    if not ok:
        print(run.returncode, run.stdout + run.stderr)
        failed += 1
    print("%d failed" % failed)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
