"""Stretches of course drawn from a few numbers, so that no two levels hold the same run of ground.

A stretch is named in the plan by a token `kind:a:b:...` of whole numbers; `draw` puts it into a
level at a column and returns its width. Every stretch starts and ends on the ground's surface; a
`gap` holds one pit, the others none. The same token draws the same stretch (details that the token
does not name, such as coins and which walkers, are drawn from a generator seeded by the
level and the stretch's place in it).

    gap:W:I:H      a pit W wide, then ground I wide raised H rows
    steps:H:H:...  columns of hard blocks of these heights, then two flat columns
    walk:W:E:S     flat ground W wide with E walkers of the world's roster between turn markers
    blocks:N       a row of N blocks to strike over flat ground, coins above
    rest:W         flat ground W wide with nothing on it but a bush or a tree: a breath after a door
    spikes:W       a dip W wide lined with spikes, coins over it
    chain:W        a fire chain turning on a block over flat ground W wide
"""
import random

from tmxwriter import GROUND_ROW as G

# Walkers by world: each world's own, the meadow's mild ones everywhere.
WALKERS = {1: ("worm", "snail", "worm", "snail", "turtle"),
           2: ("crab", "worm", "frog", "crab", "hedgehog"),
           3: ("turtle", "hedgehog", "snail", "turtle", "frog"),
           4: ("hedgehog", "crab", "frog", "hedgehog", "turtle")}


def parse(token):
    kind, *numbers = token.split(":")
    return kind, [int(n) if n.lstrip("-").isdigit() else n for n in numbers]


def is_stretch(token):
    return ":" in token


def gaps(token):
    """The pits the stretch `token` opens in the ground."""
    return 1 if parse(token)[0] == "gap" else 0


def width(token):
    kind, args = parse(token)
    return {"gap": lambda w, i, h: w + i + 1, "steps": lambda *h: len(h) + 2, "walk": lambda w, e: w,
            "blocks": lambda n: n + 4, "rest": lambda w: w, "spikes": lambda w: w + 5, "chain": lambda w: w}[kind](*args)


def draw(level, col, token, world, place):
    """Draws the stretch `token` from column `col` on; `place` (the level and the stretch's place in
    it) seeds what the token leaves open, so that equal tokens in two levels draw apart."""
    kind, args = parse(token)
    return DRAWERS[kind](level, col, random.Random(f"{place}:{token}"), world, *args)


def gap(lv, col, rng, world, width, island, raised):
    """A pit, then ground to land on, raised or not; coins arc over the pit now and then."""
    lv.clear_earth(col, col + width - 1)
    top = G - raised
    lv.ground(col + width, col + width + island - 1, top)
    # The island's far edge steps down to the surface: the next stretch starts there.
    lv.ground(col + width + island, col + width + island, G)
    # Coins over a pit a jump from either edge reaches.
    if rng.random() < 0.6 and width <= 3:
        lv.coins(col, top - 3 - rng.randrange(2), width)
    if island >= 4 and rng.random() < 0.4:
        lv.deco(col + width + 1 + rng.randrange(island - 2), rng.choice(("deco_tuft", "deco_rock", "deco_plant_a")),
                top - 1)
    return width + island + 1


def steps(lv, col, rng, world, *heights):
    lv.ground(col, col + len(heights) + 1)
    lv.stairs(col, heights)
    top = max(heights)
    peak = heights.index(top)
    lv.coins(col + peak, G - top - 2 - rng.randrange(2), 1 + rng.randrange(3))
    return len(heights) + 2


def walk(lv, col, rng, world, width, enemies):
    """Walkers between two turn markers; the markers stand one column inside the stretch."""
    lv.ground(col, col + width - 1)
    lv.turn(col)
    lv.turn(col + width - 1)
    roster = WALKERS[world]
    for i in range(enemies):
        x = col + 2 + (i + 1) * (width - 4) // (enemies + 1) + rng.choice((0, 0.5, -0.5))
        lv.enemy(rng.choice(roster), x + 0.5)
    if rng.random() < 0.5:
        lv.coins(col + 2 + rng.randrange(max(1, width - 6)), G - 3 - rng.randrange(2), 2 + rng.randrange(3))
    if rng.random() < 0.4:
        lv.bush(col + 1 + rng.randrange(max(1, width - 5)), 3)
    return width


BLOCK_CONTENTS = (("bonus_blocks", "coin"), ("destroyable_blocks", "0"), ("destroyable_blocks", "0"),
                  ("destroyable_blocks", "0", "coin"), ("bonus_blocks", "coin"), ("bonus_blocks", "mush"))


def blocks(lv, col, rng, world, count):
    """A row of blocks over flat ground, sometimes a second row higher, and coins over them."""
    width = count + 4
    lv.ground(col, col + width - 1)
    row = G - 4
    for i in range(count):
        layer, *props = rng.choice(BLOCK_CONTENTS)
        # The breakable blocks' look is the world's.
        if layer == "destroyable_blocks":
            props[0] = str(world - 1)
        lv.block(layer, col + 2 + i, row, *props)
    if count >= 4 and rng.random() < 0.5:
        first = col + 2 + rng.randrange(count - 2)
        lv.coins(first, row - 4, 2 + rng.randrange(2))
    else:
        lv.coins(col + 2, row - 1, count)
    if rng.random() < 0.3:
        lv.tree(col + rng.randrange(width - 1))
    return width


def rest(lv, col, rng, world, width):
    lv.ground(col, col + width - 1)
    if rng.random() < 0.5:
        lv.tree(col + 1 + rng.randrange(width - 3))
    else:
        lv.bush(col + rng.randrange(width - 3), 3)
    return width


def spikes(lv, col, rng, world, width):
    """Spikes in a dip W wide between two low walls: the jump onto the first wall carries over it."""
    lv.ground(col, col + width + 4)
    lv.clear_earth(col + 2, col + width + 1)
    lv.ground(col + 2, col + width + 1, G + 1)
    lv.stairs(col + 1, [2])
    lv.stairs(col + width + 2, [2])
    for c in range(col + 2, col + width + 2):
        lv.deco(c, "spikes", G)
    lv.add("trap", col + 2, G + 0.5, width=width, height=0.5)
    lv.coins(col + 2, G - 5 - rng.randrange(2), width)
    return width + 5


def chain(lv, col, rng, world, width):
    lv.ground(col, col + width - 1)
    middle = col + width // 2
    lv.blocks(middle, G - 5)
    lv.enemy("chain", middle + 0.5, G - 4)
    lv.coins(middle + 3, G - 3, 2)
    return width


DRAWERS = {"gap": gap, "steps": steps, "walk": walk, "blocks": blocks, "rest": rest, "spikes": spikes,
           "chain": chain}

# What each world's castle corridor is built of: its stone hides different dangers.
CASTLE_KINDS = {1: ("spikes", "steps", "steps", "spikes"), 2: ("spikes", "steps", "spikes", "steps"),
                3: ("chain", "spikes", "chain", "steps"), 4: ("chain", "spikes", "gap", "chain")}


def castle_draft(rng, world, target):
    """Stretches for a castle corridor of `world`, about `target` columns long, after a breath past
    the mushroom blocks of its start."""
    tokens = ["rest:6"]
    while sum(width(t) for t in tokens) < target:
        kind = rng.choice(CASTLE_KINDS[world])
        if kind == "spikes":
            tokens.append(f"spikes:{rng.randrange(3, 5)}")
        elif kind == "chain":
            tokens.append(f"chain:{rng.randrange(9, 14)}")
        elif kind == "gap":
            tokens.append(f"gap:{rng.randrange(2, 4)}:{rng.randrange(3, 7)}:0")
        else:
            top = rng.randrange(2, 5)
            tokens.append("steps:" + ":".join(str(h) for h in list(range(1, top + 1)) + list(range(top, 0, -1))))
    return tokens


def draft(rng, world, place, count):
    """`count` stretch tokens for the level at `place` (1 to 20) of `world`: pits get wider and
    islands narrower further in, walkers more."""
    tokens = []
    hard = (world - 1) * 20 + place  # 1 to 80
    for _ in range(count):
        kind = rng.choice(("gap", "gap", "steps", "walk", "walk", "blocks"))
        if kind == "gap":
            width = rng.randrange(2, 3 + (hard > 15) + (hard > 45))
            island = rng.randrange(max(2, 5 - hard // 20), 9 - hard // 20)
            # The widest pits land on ground of the same height.
            raised = rng.choice((0, 0, 1, 2)) if hard > 4 and width < 4 else 0
            tokens.append(f"gap:{width}:{island}:{raised}")
        elif kind == "steps":
            top = rng.randrange(2, 5)
            up = list(range(1, top + 1))
            down = up[::-1][rng.randrange(2):] if rng.random() < 0.6 else []
            tokens.append("steps:" + ":".join(str(h) for h in up + down))
        elif kind == "walk":
            width = rng.randrange(10, 19)
            tokens.append(f"walk:{width}:{1 + (rng.random() < min(0.8, hard / 40))}")
        else:
            tokens.append(f"blocks:{rng.randrange(3, 8)}")
    return tokens
