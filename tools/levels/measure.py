#!/usr/bin/env python3
"""Measures the shipped maps as a designer reads them: how long the course is, how crowded, the
narrowest landing and the longest jump it asks for, and how much of it is found unchanged in another
level.

The course is what lies between the start (its first START columns) and the finish (two columns
before the flag pole) or, in a castle, the steps up to the boss's hall; the bonus area behind the
finish is not course.

    python3 tools/levels/measure.py [--maps DIR]
"""
import argparse
import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

import make_levels
from tmxwriter import HEIGHT, TILES_PER_SET, T, read_objects

START = 10
STRETCH = 8
# Standing on these keeps a column's floor; every other ground tile (pipes and blocks included) is
# solid too, but the floor of a column is its solid run that reaches the map's bottom.
SOLID = set(range(0, 4)) | set(range(7, 12)) | {T["block_hard"], T["block_brick"], T["pipe_top_left"],
                                                T["pipe_top_right"], T["pipe_left"], T["pipe_right"]}
# Objects that carry the hero over a pit, with the width they offer to land on.
CARRIERS = {"platform_horizontal": 3, "platform_vertical": 3, "platform_zigzag": 3, "platform_gravity": 3,
            "platform_motor": 3, "platform_motor_big": 3, "platform_vertical_multiple": 2,
            "stand_destroy_blocks": 1, "trampoline": 1}
# Objects the variety measure leaves out: they are the level's look or its bookkeeping, not its play.
NOT_PLAY = {"enemies_obstacles", "physics", "hidden_bonus_level", "finish", "player"}
BOSS = "skeleton"


class Map:
    """A shipped map read back: its ground tiles by local id (-1 = none) and its objects in tiles."""

    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.number = int(re.search(r"(\d+)", os.path.basename(path)).group(1))
        self.width = int(root.get("width"))
        self.layers = {name: [[-1] * self.width for _ in range(HEIGHT)] for name in ("ground", "decor", "water")}
        for layer in root.findall("layer"):
            cells = [int(v) for v in layer.find("data").text.replace("\n", "").split(",") if v.strip()]
            for i, gid in enumerate(cells):
                if gid:
                    self.layers[layer.get("name")][i // self.width][i % self.width] = (gid - 1) % TILES_PER_SET
        self.ground = self.layers["ground"]
        self.objects = read_objects(root)
        self.first, self.last = START, self.course_end()

    def course_end(self):
        """The column where the course gives way to the finish or the boss's hall."""
        for layer, x, y, w, h, p1, p2 in self.objects:
            if layer == "finish":
                return int(x) - 2
        for layer, x, y, w, h, p1, p2 in self.objects:
            if layer == "enemies" and p1 == BOSS:
                hall = x + 1.5 - 25 if p2 == "6" else x + 3.5 - 24
                return int(round(hall)) - make_levels.ARENA_WALL
        return self.width

    def floor(self, col):
        """The top row of the solid run that reaches the map's bottom in `col`, or None over a pit."""
        if self.ground[HEIGHT - 1][col] not in SOLID:
            return None
        row = HEIGHT - 1
        while row > 0 and self.ground[row - 1][col] in SOLID:
            row -= 1
        return row

    def course_objects(self):
        return [o for o in self.objects if self.first <= o[1] < self.last]

    def hazards(self):
        """The enemies and traps along the course (the boss aside)."""
        return [o for o in self.course_objects()
                if (o[0] == "enemies" and o[5] != BOSS) or o[0] == "trap"]

    def pits(self):
        """The course's pits as (first, last) columns."""
        pits, start = [], None
        for col in range(self.first, self.last):
            if self.floor(col) is None:
                start = col if start is None else start
            elif start is not None:
                pits.append((start, col - 1))
                start = None
        return pits

    def longest_jump(self):
        """The widest air between two places to stand along the course, a carrier over a pit counting
        as a place where it starts."""
        longest = 0
        for first, last in self.pits():
            spots = sorted((x - CARRIERS[layer] / 2, x + CARRIERS[layer] / 2)
                           for layer, x, y, w, h, p1, p2 in self.objects
                           if layer in CARRIERS and first - 1 <= x <= last + 2)
            edge = first
            for left, right in spots:
                longest = max(longest, left - edge)
                edge = max(edge, right)
            longest = max(longest, last + 1 - edge)
        return longest

    def narrowest_landing(self):
        """The narrowest ground between two pits (a carrier counts as its own width)."""
        pits = self.pits()
        widths = [b[0] - a[1] - 1 for a, b in zip(pits, pits[1:])]
        widths += [CARRIERS[o[0]] for o in self.course_objects() if o[0] in CARRIERS and o[0] != "trampoline"]
        return min(widths) if widths else None

    def area_start(self):
        """The column where the bonus area begins, or None."""
        for layer, x, y, w, h, p1, p2 in self.objects:
            if layer == "hidden_bonus_level" and p1 == "isHiddenBonus":
                return x
        return None

    def area_coins(self):
        """The coins the bonus area holds (its blocks' coins aside)."""
        start = self.area_start()
        return 0 if start is None else sum(1 for o in self.objects if o[0] == "coins" and o[1] >= start)

    def density(self):
        """Enemies and traps per 100 columns of course."""
        return 100 * len(self.hazards()) / max(1, self.last - self.first)

    def stretches(self, layers=("ground",)):
        """The eight-column stretches of course that hold an object, each as what it holds: its tiles
        of `layers` and its objects relative to its first column (a breakable block's look aside)."""
        by_column = collections.defaultdict(list)
        for layer, x, y, w, h, p1, p2 in self.objects:
            if layer not in NOT_PLAY:
                by_column[int(x)].append((layer, x, y, w, h, "" if layer == "destroyable_blocks" else p1, p2))
        found = []
        for col in range(self.first, self.last - STRETCH + 1):
            held = tuple(sorted((layer, round(x - col, 2), y, w, h, p1, p2)
                                for c in range(col, col + STRETCH) for layer, x, y, w, h, p1, p2 in by_column[c]))
            if held:
                tiles = tuple(tuple(self.layers[name][row][col:col + STRETCH]) for name in layers for row in range(HEIGHT))
                found.append((tiles, held))
        return found


def load(folder):
    maps = {}
    for name in sorted(os.listdir(folder)):
        if re.fullmatch(r"level\d\d\.tmx", name):
            m = Map(os.path.join(folder, name))
            maps[m.number] = m
    return maps


# Tile for tile counts every layer, the decoration too; play counts the ground alone, so that a bush or
# a cloud in the sky does not make a stretch a level's own.
TILE_FOR_TILE = ("ground", "decor", "water")
PLAY = ("ground",)


def shared_stretches(maps, layers):
    """For each level, how many of its stretches holding an object there are and how many of them
    appear unchanged (in `layers` and objects) in another level."""
    levels_of = collections.defaultdict(set)
    stretches = {n: m.stretches(layers) for n, m in maps.items()}
    for n, found in stretches.items():
        for s in found:
            levels_of[s].add(n)
    return {n: (len(found), sum(1 for s in found if len(levels_of[s]) > 1)) for n, found in stretches.items()}


def measure(maps):
    """Per level: length, density, narrowest landing, longest jump, stretches and those shared tile for
    tile and in play."""
    tiles, play = shared_stretches(maps, TILE_FOR_TILE), shared_stretches(maps, PLAY)
    return {n: {"length": m.last, "density": m.density(), "landing": m.narrowest_landing(),
                "jump": m.longest_jump(), "stretches": tiles[n][0], "shared": tiles[n][1],
                "shared_play": play[n][1], "area": m.area_start() is not None, "area_coins": m.area_coins()}
            for n, m in maps.items()}


def summary(figures):
    """The variety measure over all levels, tile for tile and in play."""
    total = sum(f["stretches"] for f in figures.values())
    for key, what in (("shared", "tile for tile"), ("shared_play", "in ground and objects")):
        shared = sum(f[key] for f in figures.values())
        yield (f"stretches holding an object found unchanged in another level, {what}: {shared} of {total} "
               f"({100 * shared / max(1, total):.1f} %)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--maps", default=make_levels.MAPS)
    args = parser.parse_args()
    figures = measure(load(args.maps))
    print(f"{'level':>5} {'length':>6} {'density':>7} {'landing':>7} {'jump':>5} {'shared':>7} {'play':>4}")
    for n, f in figures.items():
        landing = "-" if f["landing"] is None else f"{f['landing']:g}"
        print(f"{n:>5} {f['length']:>6} {f['density']:>7.1f} {landing:>7} {f['jump']:>5.1f} "
              f"{f['shared']:>3}/{f['stretches']:<3} {f['shared_play']:>4}")
    for line in summary(figures):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
