#!/usr/bin/env python3
"""Draws the tile layers of three shipped levels and of a generated 400 x 30 map with
`hopland-map render` and Tiled's `tmxrasterizer`, a few times each, checks that the pictures agree,
and writes both programs' median wall time, CPU time and peak memory as JSON.

usage: render_compare.py BUILD_DIR OUT.json [RUNS]

The maps are written into BUILD_DIR/bench-maps/maps beside copies of the tile sets: the shipped
levels with their object layers left out (the game places those objects itself) and cut to their
first 400 columns, and a map of a back wall over every cell, ground, platforms, pipes and water,
and decoration with see-through pixels on top. Times are summed over the four maps; the peak memory is the generated map's, the largest. The
pictures must agree within one step of 255 in every channel of every pixel; CPU time rather than
wall time is compared because our renderer spreads its work over the cores.
"""

import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

WIDTH, HEIGHT = 400, 30  # tiles
SOURCE = Path(__file__).resolve().parent.parent
TILESETS = SOURCE / "assets" / "tilesets"
SHIPPED = ("level01", "level10", "level41")  # a world, a castle, a world with clouds
GENERATED = "render-400x30"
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


def write_generated(folder):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{WIDTH}" '
        f'height="{HEIGHT}" tilewidth="32" tileheight="32" infinite="0">',
        ' <tileset firstgid="1" source="../tilesets/world1.tsx"/>',
    ]
    for index, (name, rows) in enumerate(layers().items(), 1):
        lines.append(f' <layer id="{index}" name="{name}" width="{WIDTH}" height="{HEIGHT}">')
        lines.append('  <data encoding="csv">')
        lines.append(",\n".join(",".join(map(str, row)) for row in rows))
        lines.append("</data>\n </layer>")
    lines.append("</map>\n")
    path = folder / f"{GENERATED}.tmx"
    path.write_text("\n".join(lines))
    return path


def write_tile_layers(level, folder):
    """A copy of a shipped level with its tile layers only, and at most the first WIDTH columns, so
    that every map of the comparison is about as large as the generated one."""
    tree = ElementTree.parse(SOURCE / "assets" / "maps" / f"{level}.tmx")
    root = tree.getroot()
    for child in list(root):
        if child.tag in ("objectgroup", "imagelayer"):
            root.remove(child)
    width = int(root.get("width"))
    if width > WIDTH:
        root.set("width", str(WIDTH))
        for layer in root.iter("layer"):
            crop(layer, width)
    path = folder / f"{level}.tmx"
    tree.write(path, encoding="UTF-8", xml_declaration=True)
    return path


def crop(layer, width):
    """Keeps the first WIDTH columns of a tile layer written as CSV."""
    data = layer.find("data")
    if data is None or data.get("encoding") != "csv":
        sys.exit(f"render_compare: layer {layer.get('name')}: only CSV layers are cropped")
    cells = [cell.strip() for cell in data.text.split(",") if cell.strip()]
    rows = [cells[y * width:y * width + WIDTH] for y in range(len(cells) // width)]
    layer.set("width", str(WIDTH))
    data.text = "\n" + ",\n".join(",".join(row) for row in rows) + "\n"


def write_maps(folder):
    maps = folder / "maps"
    maps.mkdir(parents=True, exist_ok=True)
    shutil.copytree(TILESETS, folder / "tilesets", dirs_exist_ok=True)
    return [write_tile_layers(level, maps) for level in SHIPPED] + [write_generated(maps)]


def measure(command, env):
    """Wall seconds, CPU seconds (user and system) and peak resident MiB of one run."""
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
    return seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def summary(samples):
    """Medians over the runs of the figures summed over the maps (peak memory: of the last map)."""
    return {
        "wall_ms": statistics.median(sum(m[0] for m in run) for run in samples) * 1e3,
        "cpu_ms": statistics.median(sum(m[1] for m in run) for run in samples) * 1e3,
        "peak_MiB": statistics.median(run[-1][2] for run in samples),
        "runs": len(samples),
    }


def compare(commands, env, runs):
    """Median figures of each side, whose commands draw one map each. Runs alternate, so that both
    sides see the same load on the machine; a first run of each warms the file cache and the dynamic
    loader."""
    samples = [[] for _ in commands]
    for run in range(runs + 1):
        for side, taken in zip(commands, samples):
            figures = [measure(command, env) for command in side]
            if run > 0:
                taken.append(figures)
    return [summary(taken) for taken in samples]


def read_png(path):
    """Width, height and rows of 8-bit RGBA of a non-interlaced 8-bit RGB or RGBA PNG."""
    data = Path(path).read_bytes()
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"render_compare: {path}: only 8-bit RGB or RGBA PNGs without interlacing are read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        unfilter(kind, line, previous, channels)
        rows.append(bytes(line) if channels == 4 else rgba(line))
        previous = line
    return width, height, rows


def unfilter(kind, line, previous, channels):
    for i in range(len(line)):
        left = line[i - channels] if i >= channels else 0
        up = previous[i]
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 2:
            line[i] = (line[i] + up) & 255
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 255
        elif kind == 4:
            corner = previous[i - channels] if i >= channels else 0
            estimate = left + up - corner
            da, db, dc = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
            line[i] = (line[i] + (left if da <= db and da <= dc else up if db <= dc else corner)) & 255


def rgba(line):
    out = bytearray()
    for i in range(0, len(line), 3):
        out += line[i:i + 3] + b"\xff"
    return bytes(out)


def widest_difference(ours, theirs):
    """The largest difference of one channel between two pictures (255 when their sizes differ).
    Fully transparent pixels count as equal whatever their colour."""
    if ours[:2] != theirs[:2]:
        return 255
    widest = 0
    for a, b in zip(ours[2], theirs[2]):
        if a == b:
            continue
        for i in range(0, len(a), 4):
            if a[i + 3] == 0 and b[i + 3] == 0:
                continue
            widest = max(widest, *(abs(a[i + c] - b[i + c]) for c in range(4)))
    return widest


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    build, out = Path(sys.argv[1]), Path(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 5
    rasterizer = shutil.which("tmxrasterizer")
    if not rasterizer:
        sys.exit("render_compare: tmxrasterizer is not installed")
    folder = build / "bench-maps"
    maps = write_maps(folder)
    # Qt wants a private runtime folder and, without a display, the offscreen platform.
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.setdefault("XDG_RUNTIME_DIR", str(runtime))
    ours = [[str(build / "hopland-map"), "render", str(tmx), str(folder / f"{tmx.stem}.hopland.png")]
            for tmx in maps]
    theirs = [[rasterizer, str(tmx), str(folder / f"{tmx.stem}.tmxrasterizer.png")] for tmx in maps]
    ours_figures, theirs_figures = compare([ours, theirs], env, runs)
    differences = {tmx.stem: widest_difference(read_png(folder / f"{tmx.stem}.hopland.png"),
                                               read_png(folder / f"{tmx.stem}.tmxrasterizer.png"))
                   for tmx in maps}
    result = {"maps": [str(tmx) for tmx in maps], "hopland_map": ours_figures,
              "tmxrasterizer": theirs_figures,
              "pixels": {"widest_difference": max(differences.values()), "per_map": differences}}
    out.write_text(json.dumps(result, indent=1) + "\n")


if __name__ == "__main__":
    main()
