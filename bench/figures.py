#!/usr/bin/env python3
"""Prints the game's figures side by side with a minimal Qt Widgets window built the same
way: start-up time to the first shown window, resident memory, processor use while idle,
the token walk (processor share, median and 99th-percentile step) and the random player's
speed. Run through bench/figures, which builds what it needs and starts an X server. The
page's figures (bench/web_figures) borrow its measure of start-up."""

import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 15
CONFIG = tempfile.TemporaryDirectory()
ENV = dict(os.environ, XDG_CONFIG_HOME=CONFIG.name, QT_QPA_PLATFORM="xcb")
TICKS = os.sysconf("SC_CLK_TCK")


def start_up(binary):
    """Seconds from starting the program to its first painted window, and its peak
    resident memory in KiB at that moment."""
    env = dict(ENV, VENDARIA_REPORT_SHOWN="2")
    started = time.perf_counter()
    proc = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    shown = time.perf_counter() - started
    if line.strip() != "shown":
        raise SystemExit("%s did not report its window" % binary)
    _, status, usage = os.wait4(proc.pid, 0)
    return shown, usage.ru_maxrss


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def idle_cpu(binary, seconds=10.0):
    """Share of one core the program uses while its window stands idle."""
    env = dict(ENV, VENDARIA_REPORT_SHOWN="1")
    proc = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    proc.stdout.readline()
    time.sleep(1.0)
    before, t0 = cpu_seconds(proc.pid), time.perf_counter()
    time.sleep(seconds)
    after, t1 = cpu_seconds(proc.pid), time.perf_counter()
    proc.terminate()
    proc.wait()
    return (after - before) / (t1 - t0)


def run_lines(cmd, env=None):
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, check=False)
    return out.stdout


def programs(build):
    return os.path.join(build, "vendaria"), os.path.join(build, "bench", "minimal_window")


def start_ups(build, runs=RUNS):
    """The medians of `runs` start-ups of the game and of the minimal window, taken in turn:
    seconds to the first painted window and the resident memory then, in KiB."""
    game, minimal = programs(build)
    game_times, game_mem, min_times, min_mem = [], [], [], []
    for _ in range(runs):
        t, m = start_up(minimal)
        min_times.append(t)
        min_mem.append(m)
        t, m = start_up(game)
        game_times.append(t)
        game_mem.append(m)
    return (statistics.median(game_times), statistics.median(game_mem), statistics.median(min_times),
            statistics.median(min_mem))


def main():
    build = sys.argv[1]
    game, minimal = programs(build)
    g_t, g_m, m_t, m_m = start_ups(build)
    game_idle = idle_cpu(game)
    min_idle = idle_cpu(minimal)

    walk = run_lines([os.path.join(build, "bench", "walk_bench")], dict(ENV, QT_QPA_PLATFORM="offscreen"))
    play = run_lines([os.path.join(build, "bench", "random_play_bench"), "50", "5000"])

    rows = [
        ("start-up to first shown window", "%.0f ms" % (g_t * 1000), "%.0f ms" % (m_t * 1000),
         "%.2f" % (g_t / m_t), "at most 1.5", g_t / m_t <= 1.5),
        ("resident memory", "%.1f MiB" % (g_m / 1024), "%.1f MiB" % (m_m / 1024),
         "%.2f" % (g_m / m_m), "at most 1.3", g_m / m_m <= 1.3),
        ("processor while idle (10 s)", "%.2f %%" % (game_idle * 100), "%.2f %%" % (min_idle * 100),
         "", "near zero", game_idle < 0.005),
    ]
    print("%-32s %12s %12s %7s  %s" % ("", "game", "minimal", "ratio", "target"))
    for name, g, m, ratio, target, ok in rows:
        print("%-32s %12s %12s %7s  %s %s" % (name, g, m, ratio, target, "ok" if ok else "MISSED"))
    print()
    print("token walk (real Qt window, offscreen):")
    for line in walk.splitlines():
        print("  " + line)
    print("random play (core, with the invariant check after every event):")
    for line in play.splitlines():
        print("  " + line)
    print()
    print("%d start-ups of each program, medians; on %s, %d cores, %s" % (
        RUNS, os.uname().machine, os.cpu_count(), time.strftime("%Y-%m-%d")))


if __name__ == "__main__":
    main()
