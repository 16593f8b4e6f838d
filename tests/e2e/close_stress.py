#!/usr/bin/env python3
"""A hunt for lost close requests, run by hand: starts the program N times, one at a time, on the
X display it is given, sends each window WM_DELETE_WINDOW as the end-to-end test does, and counts
the starts that did not end with status 0. With --load it keeps two processors busy with
stress-ng meanwhile, as a slow or loaded machine would; with --no-wait it hangs up without
waiting for the X server's answer, the way that loses requests on a busy server.

Usage: xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 close_stress.py PROGRAM [N]
       [--load] [--no-wait]

Prints one line for each start that went wrong and the counts at the end; exits 1 when a close
request was lost or a window did not show."""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from end_to_end import Game  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description="Start-then-close the program N times; count the lost closes.")
    parser.add_argument("program")
    parser.add_argument("count", type=int, nargs="?", default=300)
    parser.add_argument("--load", action="store_true", help="run stress-ng --cpu 2 meanwhile")
    parser.add_argument("--no-wait", action="store_true", help="hang up without waiting for the X server")
    args = parser.parse_args()

    load = None
    if args.load:
        if not shutil.which("stress-ng"):
            print("--load needs stress-ng (apt-get install stress-ng)")
            return 2
        load = subprocess.Popen(["stress-ng", "--cpu", "2", "--quiet"], stdout=subprocess.DEVNULL)
    lost = unshown = 0
    try:
        for n in range(1, args.count + 1):
            try:
                game = Game(args.program)
            except RuntimeError as e:
                print("%d: %s" % (n, e), flush=True)
                unshown += 1
                continue
            code = game.request_close(wait_for_server=not args.no_wait)
            if code != 0:
                print("%d: the close request ended the program with %r" % (n, code), flush=True)
                lost += 1
    finally:
        if load:
            load.terminate()
            load.wait()
    print("lost %d of %d close requests%s%s; %d windows did not show" % (
        lost, args.count - unshown, " under load" if args.load else "",
        ", without waiting for the server" if args.no_wait else "", unshown))
    return 1 if lost or unshown else 0


if __name__ == "__main__":
    sys.exit(main())
