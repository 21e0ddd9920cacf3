#!/usr/bin/env python3
"""The window's figures: peak memory and the time to the first frame of the game in a window (with the
dummy sound device) beside the bare SDL program that opens the same window and renderer, the same
headless, and the windowed frame with SDL's software renderer. Everything runs on a virtual display
(Xvfb) of its own; peak memory is /usr/bin/time -v's maximum resident set size. Writes
RESULTS/WindowBench.json and, from the frame benchmark, RESULTS/WindowFrameBench.json.

usage: bench_window.py BUILD RESULTS [--runs N] [--hopland PROGRAM]

--hopland measures another build's game (an older one, say) beside this build's bare program.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LEVEL = 37  # the shipped map with the most objects, as the frame benchmark plays it
FRAMES = 300  # five seconds of paced frames: the level is loaded, the banner up, the bot running
TIME = "/usr/bin/time"


def start_display(env):
    """A virtual display on a free number; returns the Xvfb process after its display is ready."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        server.kill()
        sys.exit("bench_window: Xvfb did not start")
    env["DISPLAY"] = ":" + number
    return server


def run(command, env, scratch):
    """Peak resident MiB, wall seconds and the monotonic times (seconds after the start) at which each
    frame reached the window, of one run under /usr/bin/time -v."""
    presents = scratch / "presents.txt"
    presents.unlink(missing_ok=True)
    report = scratch / "time.txt"
    env = dict(env, HOPLAND_PRESENT_TIMES=str(presents))
    start = time.monotonic_ns()
    done = subprocess.run([TIME, "-v", "-o", str(report), *command], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    wall = (time.monotonic_ns() - start) / 1e9
    if done.returncode != 0:
        sys.exit(f"bench_window: {' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report.read_text())
    times = [(int(line) - start) / 1e9 for line in presents.read_text().split()] if presents.exists() else []
    return {"peak_MiB": int(peak.group(1)) / 1024, "wall_s": wall, "presents": times}


def medians(samples, first_frame):
    """The median figures of a side's runs; `first_frame` picks the present that shows its first frame."""
    figures = {"peak_MiB": statistics.median(s["peak_MiB"] for s in samples), "runs": len(samples)}
    if first_frame is not None:
        figures["first_frame_s"] = statistics.median(s["presents"][first_frame] for s in samples)
    else:
        figures["wall_s"] = statistics.median(s["wall_s"] for s in samples)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("results", type=Path)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--hopland", type=Path)
    args = parser.parse_args()
    build = args.build.resolve()
    hopland = (args.hopland or build / "hopland").resolve()
    window = build / "bench" / "window"
    for tool in ("Xvfb", TIME):
        if not shutil.which(tool):
            sys.exit(f"bench_window: {tool} is missing: run scripts/setup")
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        runtime = scratch / "runtime"
        runtime.mkdir(mode=0o700)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=str(runtime))
        env.pop("SDL_RENDER_DRIVER", None)
        server = start_display(env)
        try:
            game = [str(hopland), "--level", str(LEVEL), "--bot", "--seed", "1",
                    "--prefs", str(scratch / "prefs.db")]
            shim = dict(env, LD_PRELOAD=str(window / "libFirstPresent.so"))
            sides = {
                # The bare program draws from its first present; the game's first present is the empty
                # frame before its first scene is built, its second the scene's first frame.
                "bare": ([str(window / "BareSdlWindow"), str(FRAMES)], shim, 0),
                "windowed": ([*game, "--frames", str(FRAMES)], shim, 1),
                "headless": ([*game, "--headless", "--frames", str(FRAMES)], env, None),
                "headless_start": ([*game, "--headless", "--frames", "1"], env, None),
            }
            samples = {name: [] for name in sides}
            # Interleaved, so that every side sees the same load; the first round warms the caches.
            for round_ in range(args.runs + 1):
                for name, (command, side_env, _) in sides.items():
                    figures = run(command, side_env, scratch)
                    if round_ > 0:
                        samples[name].append(figures)
            report = {name: medians(samples[name], sides[name][2]) for name in sides}
            report["windowed"]["peak_above_bare_MiB"] = report["windowed"]["peak_MiB"] - report["bare"]["peak_MiB"]
            report["level"] = LEVEL
            report["frames"] = FRAMES
            report["load_average"] = os.getloadavg()
            with open(args.results / "WindowFrameBench.txt", "w") as text:
                subprocess.run([str(window / "WindowFrameBench"), "--benchmark_counters_tabular=true",
                                f"--benchmark_out={args.results / 'WindowFrameBench.json'}",
                                "--benchmark_out_format=json"], env=env, stdout=text, stderr=subprocess.STDOUT)
        finally:
            server.terminate()
            server.wait()
    (args.results / "WindowBench.json").write_text(json.dumps(report, indent=1) + "\n")


if __name__ == "__main__":
    main()
