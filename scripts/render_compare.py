#!/usr/bin/env python3
"""Draws the same 400 x 30 map with `hopland-map render` and Tiled's `tmxrasterizer`, a few times each,
and writes both programs' median wall time and peak memory as JSON.

usage: render_compare.py BUILD_DIR OUT.json [RUNS]

The map is written into BUILD_DIR/bench-maps beside a copy of the world 1 tile set: a back wall over
every cell, ground, platforms, pipes and water, and decoration with see-through pixels on top.
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 400, 30  # tiles
SOURCE = Path(__file__).resolve().parent.parent
TILESET = SOURCE / "assets" / "tilesets" / "world1"

# Tile ids of world1.tsx (gid = id + 1).
WALL_BACK, GROUND_TOP, GROUND_CENTER, PLATFORM = 23, 1, 9, (4, 5, 6)
PIPE_TOP, PIPE = (24, 25), (32, 33)
WATER_TOP, WATER = 27, 31
BUSH, TREE, CLOUD = (40, 41, 42), ((43, 44), (51, 52), (59, 60)), (56, 57, 58)


def layers():
    """The gids of the three layers, each a list of rows."""
    back = [[WALL_BACK + 1] * WIDTH for _ in range(HEIGHT)]
    ground = [[0] * WIDTH for _ in range(HEIGHT)]
    decor = [[0] * WIDTH for _ in range(HEIGHT)]
    for x in range(WIDTH):
        pit = x % 41 in (19, 20, 21)
        for y in range(25, HEIGHT):
            if pit:
                ground[y][x] = (WATER_TOP if y == 25 else WATER) + 1
            else:
                ground[y][x] = (GROUND_TOP if y == 25 else GROUND_CENTER) + 1
        if x % 20 < 3:
            ground[17][x] = PLATFORM[x % 20] + 1
        if x % 29 in (10, 11):
            ground[23][x], ground[24][x] = PIPE_TOP[x % 29 - 10] + 1, PIPE[x % 29 - 10] + 1
        if x % 13 < 3 and not pit:
            decor[24][x] = BUSH[x % 13] + 1
        if x % 31 in (5, 6):
            for row, pair in enumerate(TREE):
                decor[22 + row][x] = pair[x % 31 - 5] + 1
        if x % 17 < 3:
            decor[3 + x % 5][x] = CLOUD[x % 17] + 1
    return {"back": back, "ground": ground, "decor": decor}


def write_map(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for suffix in (".tsx", ".png"):
        shutil.copyfile(TILESET.with_suffix(suffix), folder / ("world1" + suffix))
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{WIDTH}" '
        f'height="{HEIGHT}" tilewidth="32" tileheight="32" infinite="0">',
        ' <tileset firstgid="1" source="world1.tsx"/>',
    ]
    for index, (name, rows) in enumerate(layers().items(), 1):
        lines.append(f' <layer id="{index}" name="{name}" width="{WIDTH}" height="{HEIGHT}">')
        lines.append('  <data encoding="csv">')
        lines.append(",\n".join(",".join(map(str, row)) for row in rows))
        lines.append("</data>\n </layer>")
    lines.append("</map>\n")
    path = folder / "render-400x30.tmx"
    path.write_text("\n".join(lines))
    return path


def measure(command, env):
    """Wall seconds and peak resident MiB of one run."""
    with tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=errors)
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - start
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            errors.seek(0)
            message = errors.read().decode(errors="replace")
            sys.exit(f"render_compare: {' '.join(command)} failed ({code}): {message}")
    return seconds, usage.ru_maxrss / 1024


def summary(samples):
    return {
        "wall_ms": statistics.median(s[0] for s in samples) * 1e3,
        "peak_MiB": statistics.median(s[1] for s in samples),
        "runs": len(samples),
    }


def compare(commands, env, runs):
    """Median figures of each command. Runs alternate, so that both see the same load on the machine;
    a first run of each warms the file cache and the dynamic loader."""
    samples = [[] for _ in commands]
    for run in range(runs + 1):
        for command, taken in zip(commands, samples):
            figures = measure(command, env)
            if run > 0:
                taken.append(figures)
    return [summary(taken) for taken in samples]


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    build, out = Path(sys.argv[1]), Path(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 5
    rasterizer = shutil.which("tmxrasterizer")
    if not rasterizer:
        sys.exit("render_compare: tmxrasterizer is not installed")
    folder = build / "bench-maps"
    tmx = write_map(folder)
    # Qt wants a private runtime folder and, without a display, the offscreen platform.
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.setdefault("XDG_RUNTIME_DIR", str(runtime))
    ours, theirs = compare([[str(build / "hopland-map"), "render", str(tmx), str(folder / "hopland.png")],
                            [rasterizer, str(tmx), str(folder / "tmxrasterizer.png")]], env, runs)
    result = {"map": str(tmx), "hopland_map": ours, "tmxrasterizer": theirs}
    out.write_text(json.dumps(result, indent=1) + "\n")


if __name__ == "__main__":
    main()
