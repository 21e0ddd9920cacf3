#!/usr/bin/env python3
"""Composes Hopland's levels from hand-made pieces of course and writes them into assets/maps/.

A piece is a short stretch of course in tools/levels/pieces/*.tmx, drawn in Tiled with the world1
tile set (every world's set shares its layout) and holding objects of the game's vocabulary. Its map
properties say what it is: `role` (course, start, or a bonus area's door: bonus_enter, bonus_return,
cloud_enter, cloud_return) and `difficulty` (1 easy to 5 hard, for course pieces). Every piece starts
and ends on the ground's surface, so pieces join without a gap unless one holds a pit of its own.

A level joins the start, course pieces chosen by its place in the game, the doors of its bonus area,
and the finish, then adds the bonus area behind the finish; the world's tile set replaces world1.
Levels that tools/levels/make_levels.py writes are left to it; castles (every tenth level) hold the
corridor and the hall of boss `level / 10`.

    python3 tools/levels/compose.py [--out DIR] [--level N ...]
    python3 tools/levels/compose.py --trial PIECE --out FILE   # start, one piece, finish: to try it
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import bonus_areas
import make_levels
import stretches
from tmxwriter import GROUND_ROW, HEIGHT, TILES_PER_SET, Level, read_objects

HERE = os.path.dirname(os.path.abspath(__file__))
PIECES = os.path.join(HERE, "pieces")
PLAN = os.path.join(HERE, "plan.txt")
PLAN_HEADER = """# Each composed level's course pieces, left to right (tools/levels/pieces/NAME.tmx). The composer
# adds the start, the bonus area's doors a third and two thirds of the way, the finish and the area;
# for a castle, the pieces are the hazards before the boss's hall. After a "|", the level's idea. `compose.py --search` drafts the
# levels missing here and keeps the first draft the bot finishes; a level missing here is not written.
"""
LEVELS_COUNT = 80
LEVELS_PER_WORLD = 20

# Local tile ids of the earth (SPRITES.md rows 0 to 2 but the platforms and blocks): the composer
# draws the earth's edges afresh where pieces meet.
EARTH_TILES = {0, 1, 2, 3, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20}
# The run-out before the flag pole, and what the finish takes after it (see make_levels.finish).
RUN_OUT = 6
FINISH_LENGTH = 21
# The bonus area's kind by level: the three kinds in turn.
BONUS_KINDS = ("water", "under", "cloud")


class Piece:
    """A piece read from its TMX file: tiles by local id (0 = none) and objects in tiles."""

    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.width = int(root.get("width"))
        self.properties = {p.get("name"): p.get("value") for p in root.findall("properties/property")}
        self.role = self.properties.get("role", "course")
        self.difficulty = int(self.properties.get("difficulty", "0"))
        firstgid = int(root.find("tileset").get("firstgid"))
        self.layers = {}
        for layer in root.findall("layer"):
            cells = [int(v) for v in layer.find("data").text.replace("\n", "").split(",") if v.strip()]
            self.layers[layer.get("name")] = [
                [gid - firstgid + 1 if gid else 0 for gid in cells[row * self.width:(row + 1) * self.width]]
                for row in range(HEIGHT)]
        self.objects = read_objects(root)

    def ground_at_edges(self):
        """Whether the ground's surface row is earth in the first and the last column."""
        row = self.layers.get("ground", [[0] * self.width] * HEIGHT)[GROUND_ROW]
        return row[0] - 1 in EARTH_TILES and row[-1] - 1 in EARTH_TILES

    def place(self, level, col, brick_style="0"):
        """Draws the piece into `level` from column `col` on, in the level's main tile set; breakable
        blocks take the look `brick_style` (the world's)."""
        for name, rows in self.layers.items():
            for row, cells in enumerate(rows):
                for c, local in enumerate(cells):
                    if name == "ground":
                        # The piece's earth replaces whatever lay there, pits included.
                        level.solid[row][col + c] = 0 if local and local - 1 in EARTH_TILES else None
                    if local and not (name == "ground" and local - 1 in EARTH_TILES):
                        level.layers[name][row][col + c] = local
        for layer, x, y, w, h, p1, p2 in self.objects:
            if layer == "destroyable_blocks":
                p1 = brick_style
            level.add(layer, col + x, y, p1, p2, width=w, height=h)


def load_pieces(folder=PIECES):
    pieces = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".tmx"):
            piece = Piece(os.path.join(folder, name))
            pieces[piece.name] = piece
    return pieces


def world_of(level):
    return (level - 1) // LEVELS_PER_WORLD + 1


def is_castle(level):
    return level % 10 == 0


def bonus_kind(level):
    return BONUS_KINDS[level % len(BONUS_KINDS)]


PIECES_PER_LEVEL = 4
ATTEMPTS = 40


def band(level, pieces):
    """The course pieces whose rating suits `level`: the hardest rating allowed grows within each
    world (by half-worlds) and from world to world."""
    world, place = world_of(level), (level - 1) % LEVELS_PER_WORLD + 1
    ceiling = min(5, world + place // 10 + 1)
    floor = max(1, ceiling - 2)
    return sorted(p.name for p in pieces.values() if p.role == "course" and floor <= p.difficulty <= ceiling)


def assign_pieces(levels, pieces):
    """Hand-made pieces for each of `levels`: the least used of its band first, so that a piece is in
    as few levels as the bands allow."""
    uses = {name: 0 for name in pieces}
    chosen = {}
    for level in levels:
        rng = random.Random(level)
        pool = sorted(band(level, pieces), key=lambda name: (uses[name], rng.random()))
        chosen[level] = pool[:PIECES_PER_LEVEL]
        for name in chosen[level]:
            uses[name] += 1
    return chosen


def course_target(level):
    """The course's length in tiles: about 60 of the timer's units for the bot at a world's start,
    rising through the world."""
    world, place = world_of(level), (level - 1) % LEVELS_PER_WORLD + 1
    return 490 + 22 * (place - 1) + 20 * (world - 1)


def width_of(name, pieces):
    return stretches.width(name) if stretches.is_stretch(name) else pieces[name].width


def draft(level, pieces, attempt=0, hand=None):
    """The course of `level`: its hand-made pieces `hand` (default: its share of them) spread among
    stretches drawn for it, easy to hard, until the course is as long as its place asks. The draw is
    seeded by the level number and the attempt, so a draft stays the same from run to run."""
    world, place = world_of(level), (level - 1) % LEVELS_PER_WORLD + 1
    hand = assign_pieces(course_levels(), pieces)[level] if hand is None else hand
    hand = sorted(hand, key=lambda name: pieces[name].difficulty)
    # Half the attempts without the hardest piece, should the bot not get past it.
    hand = hand[:-1] if attempt >= ATTEMPTS // 2 else hand
    rng = random.Random(level * 1000 + attempt)
    target = course_target(level) - sum(pieces[name].width for name in hand)
    drawn = []
    while sum(stretches.width(t) for t in drawn) < target:
        drawn += stretches.draft(rng, world, place, 1)
    order = list(drawn)
    for k, name in enumerate(hand):
        order.insert((k + 1) * len(drawn) // (len(hand) + 1) + k, name)
    return order


def plan_lines(path=PLAN):
    """The plan's lines as (number, course piece names, idea)."""
    if not os.path.exists(path):
        return []
    found = []
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                number, rest = line.split(":", 1)
                names, _, idea = rest.partition("|")
                found.append((int(number), names.split(), idea.strip()))
    return found


def read_plan(path=PLAN):
    """The plan's levels: number -> course piece names, left to right."""
    return {number: names for number, names, idea in plan_lines(path)}


def read_ideas(path=PLAN):
    """Every level's idea: the plan's for the composed levels, make_levels.py's for the hand-built."""
    ideas = dict(make_levels.IDEAS)
    ideas.update({number: idea for number, names, idea in plan_lines(path) if idea})
    return ideas


def write_plan(plan, path=PLAN):
    ideas = read_ideas(path)
    with open(path, "w") as f:
        f.write(PLAN_HEADER)
        for number in sorted(plan):
            idea = f" | {ideas[number]}" if number in ideas else ""
            f.write(f"{number:02d}: {' '.join(plan[number])}{idea}".rstrip() + "\n")


# A piece should be met in a few levels at most, so that a level is not a shuffle of others.
MOST_LEVELS_PER_PIECE = 8


def piece_uses(plan):
    """How many levels of the plan each course piece is in."""
    uses = {}
    for names in plan.values():
        for name in set(names) - {n for n in names if stretches.is_stretch(n)}:
            uses[name] = uses.get(name, 0) + 1
    return uses


BREATH = "rest:8"


def lay_out(names, pieces, bonus):
    """The pieces in order, with the bonus area's two doors a third and two thirds of the way."""
    enter, back = ("balloon", "cloud_landing") if bonus == "cloud" else ("pipe_down", "pipe_up")
    third = max(1, len(names) // 3)
    # Back from the area he stands still: a breath of flat ground before the course goes on.
    order = ["start"] + names[:third] + [enter] + names[third:2 * third] + [back, BREATH] + names[2 * third:]
    return [name if stretches.is_stretch(name) else pieces[name] for name in order]


def build(sequence, tilesets, bonus=None, level_number=1):
    """The level of the pieces in `sequence`, ended by the finish and, if given, a bonus area."""
    course = sum(stretches.width(p) if isinstance(p, str) else p.width for p in sequence) + RUN_OUT
    pole = course
    wall = pole + FINISH_LENGTH - 1
    width = wall + 1 + (bonus_areas.WIDTH + 2 if bonus else 0)
    lv = Level(width, tilesets)
    col = 0
    for i, piece in enumerate(sequence):
        if isinstance(piece, str):
            col += stretches.draw(lv, col, piece, world_of(level_number), f"{level_number}:{i}")
            continue
        # The breakable blocks' looks follow the worlds: meadow, sandstone, ice, volcanic.
        piece.place(lv, col, str(world_of(level_number) - 1))
        col += piece.width
    lv.ground(col, wall)
    checkpoint(lv, sequence, pole)
    make_levels.finish(lv, pole)
    # Nobody walks past the castle.
    lv.add("physics", wall, 0, width=1, height=HEIGHT + 1)
    if bonus:
        bonus_areas.BUILDERS[bonus](lv, wall + 2, world_of(level_number))
    sky_clouds(lv, wall, level_number)
    return lv


def checkpoint(level, sequence, pole):
    """A checkpoint about half way, on the flat start of a row of blocks, unless a piece holds one."""
    if "checkpoint" in level.objects:
        return
    col = 0
    for piece in sequence:
        if isinstance(piece, str) and stretches.parse(piece)[0] == "blocks" and col > pole / 2:
            level.add("checkpoint", col + 1, GROUND_ROW)
            return
        col += stretches.width(piece) if isinstance(piece, str) else piece.width


def sky_clouds(level, last, seed):
    """Clouds in the sky over the course where the decoration leaves room."""
    rng = random.Random(seed)
    col = rng.randrange(3, 8)
    while col + 4 < last:
        row, width = rng.choice(((1, 3), (2, 3), (2, 4), (3, 3)))
        if not any(level.layers["decor"][row][c] for c in range(col, col + width)):
            level.cloud(col, row, width)
        col += rng.randrange(9, 16)


# The hazards that may stand on the way to a boss's hall; a castle has one for each world past the first.
CASTLE_HAZARDS = ("spikes_dip", "fireball_pit", "chain_block", "wide_spikes", "saw", "saw_pair")


def castle_target(level):
    """The castle corridor's length in tiles before the boss's hall: a level of its own."""
    return 260 + 20 * (world_of(level) - 1)


def castle_draft(level, attempt=0):
    """The castle `level`'s corridor: its world's stretches, with one hazard piece for each world past
    the first among them (fewer in later attempts), seeded like `draft`."""
    rng = random.Random(level * 1000 + attempt)
    count = max(0, world_of(level) - 1 - attempt // 10)
    hazards = rng.sample(CASTLE_HAZARDS, count)
    tokens = stretches.castle_draft(rng, world_of(level), castle_target(level) - CORRIDOR)
    for k, name in enumerate(hazards):
        tokens.insert((k + 1) * len(tokens) // (count + 1) + k, name)
    return tokens


CORRIDOR = 34
# Each world's castle is built of its own stone.
CASTLE_TILESETS = {1: "castle", 2: "castle_desert", 3: "castle_snow", 4: "castle_volcano"}
# Before the hall: flat ground with a mushroom block, a last chance to grow and take the flower.
ARMOURY = 10


def castle(level, pieces, names):
    """A castle level: the corridor's start, its stretches and hazard pieces `names`, a last mushroom
    block, then the hall of boss `level / 10` (the storm bat's is deeper)."""
    boss = level // 10
    world = world_of(level)
    course = [name if stretches.is_stretch(name) else pieces[name] for name in names]
    widths = sum(stretches.width(p) if isinstance(p, str) else p.width for p in course)
    # The corridor goes on where its flat end would be, before the steps up to the hall's wall.
    col = CORRIDOR - make_levels.ARENA_WALL
    first = CORRIDOR + widths + ARMOURY
    lv = Level(first + 26 + (boss == 6), [CASTLE_TILESETS[world]])
    make_levels.castle_corridor(lv, first)
    # A second mushroom block past the spikes: a small hero can grow and take the flower before the boss.
    lv.block("bonus_blocks", CORRIDOR - make_levels.ARENA_WALL - 5, GROUND_ROW - 4, "mush")
    for i, piece in enumerate(course):
        if isinstance(piece, str):
            col += stretches.draw(lv, col, piece, world, f"{level}:{i}")
            continue
        piece.place(lv, col, "4")
        col += piece.width
    lv.ground(col, col + ARMOURY - 1)
    lv.block("bonus_blocks", col + ARMOURY // 2, GROUND_ROW - 4, "mush")
    if boss == 6:
        make_levels.swoop_arena(lv, first, boss)
    else:
        make_levels.boss_arena(lv, first, first + 24, boss)
    return lv


BONUS_TILESETS = {"water": "water", "under": "underground", "cloud": "clouds"}


def hand_course(level):
    """The hand-built course of `level` from make_levels.py, or None."""
    make = make_levels.LEVELS.get(f"level{level:02d}.tmx")
    return make() if make and level in make_levels.SPLICE else None


def spliced(level, names):
    """The hand-built level `level` with the stretches `names` (after the course's own name) drawn in
    at its splice, what stood from there on moved right."""
    lv = hand_course(level)
    col = make_levels.SPLICE[level]
    tokens = names[1:]
    lv.insert_columns(col, sum(stretches.width(t) for t in tokens))
    for i, token in enumerate(tokens):
        col += stretches.draw(lv, col, token, world_of(level), f"{level}:{i}")
    return lv


def pole_of(level):
    return next(int(x) for x, *rest in level.objects["finish"])


def hand_draft(level, attempt):
    """Stretches to lengthen the hand-built `level` to its place's length, seeded like `draft`."""
    rng = random.Random(level * 1000 + attempt)
    if is_castle(level):
        return [f"level{level:02d}"] + stretches.castle_draft(rng, world_of(level), castle_target(level) - CORRIDOR)
    target = course_target(level) - pole_of(hand_course(level))
    drawn = []
    while sum(stretches.width(t) for t in drawn) < target:
        drawn += stretches.draft(rng, world_of(level), level, 1)
    return [f"level{level:02d}"] + drawn


def compose(level, pieces, names=None):
    """The level numbered `level` (1 to 80) with the course pieces `names` (default: its draft)."""
    if level in make_levels.SPLICE:
        return spliced(level, hand_draft(level, 0) if names is None else names)
    if is_castle(level):
        return castle(level, pieces, castle_draft(level) if names is None else names)
    bonus = bonus_kind(level)
    tilesets = [f"world{world_of(level)}", BONUS_TILESETS[bonus]]
    return build(lay_out(draft(level, pieces) if names is None else names, pieces, bonus), tilesets, bonus,
                 level)


def bot_finishes(game, level, path):
    """Whether the bot finishes the map at `path` played as level `level`, through its bonus area."""
    # A fresh store each run: what an earlier run saved (the hero's power, a checkpoint) must not help.
    prefs = os.path.splitext(path)[0] + ".db"
    if os.path.exists(prefs):
        os.remove(prefs)
    played = subprocess.run([game, "--headless", "--bot", "--map", path, "--level", str(level), "--frames",
                             "20000", "--seed", "1", "--prefs", prefs], capture_output=True, text=True)
    with open(path) as f:
        has_area = '"isHiddenBonus"' in f.read()
    # A bonus area counts only if the bot went in and came back.
    through = not has_area or ("bot bonus=entered" in played.stdout and "bot bonus=left" in played.stdout)
    return f"result level={level} outcome=finished " in played.stdout and through


def search(level, pieces, game, folder, attempts=ATTEMPTS):
    """The first draft of `level` the bot finishes, or None."""
    path = os.path.join(folder, f"level{level:02d}.tmx")
    for attempt in range(attempts):
        if level in make_levels.SPLICE:
            names = hand_draft(level, attempt)
        else:
            names = castle_draft(level, attempt) if is_castle(level) else draft(level, pieces, attempt)
        write(compose(level, pieces, names), path)
        if bot_finishes(game, level, path):
            return names
    return None


def trial(piece_name, pieces):
    """A short level to try one piece on: the start, the piece, the finish."""
    return build([pieces["start"], pieces[piece_name]], ["world1"])


def write(level, path, tilesets=None):
    """Writes the map; `tilesets`, the tile sets' folder as the map names it, defaults to the real one."""
    if tilesets is None:
        tilesets = os.path.relpath(os.path.join(HERE, "..", "..", "assets", "tilesets"), os.path.dirname(path))
    with open(path, "w") as f:
        f.write(level.tmx(tilesets))


def course_levels():
    """The composed levels that end at a flag."""
    return [n for n in composed_levels() if not is_castle(n)]


def composed_levels():
    """The levels composed of pieces: every one that make_levels.py does not build by hand."""
    return [n for n in range(1, LEVELS_COUNT + 1) if f"level{n:02d}.tmx" not in make_levels.LEVELS]


def planned_levels():
    """The level numbers this tool writes: the composed ones and the hand-built ones it lengthens."""
    return sorted(composed_levels() + list(make_levels.SPLICE))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=make_levels.MAPS, help="folder of the maps, or the trial's file")
    parser.add_argument("--level", type=int, nargs="*", help="only these levels (default: all composed)")
    parser.add_argument("--trial", help="write a short level of the start, this piece and the finish")
    parser.add_argument("--search", metavar="GAME",
                        help="draft the levels missing from the plan until GAME's bot finishes each")
    args = parser.parse_args()
    pieces = load_pieces()
    if args.trial:
        write(trial(args.trial, pieces), args.out)
        return 0
    plan = read_plan()
    levels = args.level or planned_levels()
    if args.search:
        missing = [n for n in levels if n not in plan]
        with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(4) as pool:
            found = pool.map(lambda n: (n, search(n, pieces, args.search, folder)), missing)
            for n, names in found:
                if names is not None:
                    plan[n] = names
                else:
                    print(f"level {n}: no draft the bot finishes", file=sys.stderr)
        write_plan(plan)
    os.makedirs(args.out, exist_ok=True)
    for n in levels:
        if n in plan:
            # The maps live in assets/maps, beside the tile sets' folder, wherever they are written.
            write(compose(n, pieces, plan.get(n)), os.path.join(args.out, f"level{n:02d}.tmx"), "../tilesets")
    return 0


if __name__ == "__main__":
    sys.exit(main())
