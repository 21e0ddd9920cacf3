#!/usr/bin/env python3
"""Writes the first levels of Hopland as TMX maps into assets/maps/.

Each level is described below in the game's object vocabulary (see tmxwriter.py). Points of objects
are where the created objects stand: blocks and coins by their middle, enemies, the checkpoint and
the trampoline by their foot, pipe markers on the middle of a pipe's top. Boxes (turn markers,
traps, the cloud exit) cover their rectangle.

    python3 tools/levels/make_levels.py [--out DIR]
"""
import argparse
import os
import sys

from tmxwriter import GROUND_ROW, HEIGHT, Level

HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.join(HERE, "..", "..", "assets", "maps")
G = GROUND_ROW


# The zig-zag platform's starting row: it climbs four legs of 4 units, and a big hero riding it stands
# 2 units tall, so his head stays in the view (14 rows) at the top of its climb.
ZIGZAG_START = HEIGHT + 4


def finish(level, col):
    """The flag pole at column `col`; the castle stands 14.6 to its right.

    The hero slides down the pole to 6.92 below the middle of the view and walks to the castle at that
    height, so the pole and the castle stand on a floor at the bottom of the view: from two columns
    before the pole to past the castle the earth gives way to a floor just under the view."""
    first, last = col - 2, min(col + 18, level.width - 1)
    level.clear_earth(first, last)
    level.add("physics", first, HEIGHT, width=last - first + 1, height=1)
    level.add("finish", col + 0.5, G)


def level01():
    """Flat ground, two flights of steps, a pit, a first row of blocks, two worms, a snail and the finish."""
    lv = Level(122, ["world1"])
    lv.ground(0, 44)
    lv.ground(48, 121)
    lv.add("player", 6, G - 3)
    lv.deco(1, "deco_sign")
    lv.bush(6)
    lv.tree(12)
    lv.cloud(5, 2)
    lv.cloud(17, 3, 4)
    lv.coins(8, G - 4, 3)
    # A pyramid to climb over.
    lv.stairs(18, [1, 2, 3, 4, 4, 3, 2, 1])
    lv.coins(19, G - 6, 6)
    lv.fence(28, 4)
    lv.cloud(33, 2)
    # Blocks to strike: a coin, a breakable one, a mushroom, and one that pays several coins.
    lv.block("bonus_blocks", 30, G - 4, "coin")
    lv.block("destroyable_blocks", 31, G - 4, "0")
    lv.block("bonus_blocks", 32, G - 4, "mush")
    lv.block("destroyable_blocks", 33, G - 4, "0", "coin")
    # A worm under the blocks, between the pyramid and the steps.
    lv.enemy("worm", 36.5)
    lv.turn(27)
    lv.turn(39)
    # Steps up to the pit's edge, the pit, and coins over it.
    lv.stairs(40, [1, 2, 3])
    lv.coins(44, G - 6, 4)
    lv.deco(49, "deco_tuft")
    lv.bush(52, 4)
    lv.cloud(50, 3, 4)
    lv.coins(58, G - 3, 5)
    # A snail whose shell, kicked on, runs into the worm behind it.
    lv.enemy("snail", 60.5)
    lv.enemy("worm", 67.5)
    lv.turn(49)
    lv.turn(71)
    lv.tree(66)
    lv.stairs(72, [1, 2, 3, 4, 5, 6])
    lv.coins(72, G - 8, 6)
    lv.deco(80, "deco_rock")
    lv.cloud(84, 2)
    lv.coins(86, G - 3, 4)
    lv.bush(92)
    finish(lv, 102)
    return lv


def level02():
    """Blocks to strike, a few enemies, and a pipe down to a bonus area under water."""
    lv = Level(150, ["world1", "water"])
    lv.ground(0, 60)
    lv.ground(64, 109)
    lv.add("player", 6, G - 3)
    lv.bush(5)
    lv.cloud(8, 2)
    lv.coins(6, G - 3, 3)
    # A row of blocks: coin, breakable, mushroom, breakable, breakable holding coins.
    lv.block("bonus_blocks", 12, G - 4, "coin")
    lv.block("destroyable_blocks", 13, G - 4, "0")
    lv.block("bonus_blocks", 14, G - 4, "mush")
    lv.block("destroyable_blocks", 15, G - 4, "0")
    lv.block("destroyable_blocks", 16, G - 4, "0", "coin")
    lv.block("bonus_blocks", 14, G - 8, "star")
    lv.block("hidden_blocks", 22, G - 4, "diamond")
    lv.tree(25)
    lv.enemy("worm", 30.5)
    lv.turn(27)
    lv.turn(36)
    # The way down: stand still on this pipe and squat.
    lv.pipe(38, G - 2)
    lv.add("hidden_bonus_level", 39, G - 2, "enter")
    lv.coins(44, G - 4, 4)
    lv.cloud(46, 3, 4)
    lv.enemy("snail", 52.5)
    lv.turn(47)
    lv.turn(60)
    lv.block("destroyable_blocks", 54, G - 4, "1")
    lv.block("bonus_blocks", 55, G - 4, "coin")
    lv.block("destroyable_blocks", 56, G - 4, "1")
    lv.coins(61, G - 5, 3)
    # Back from the water: the hero comes up out of this pipe and stands on its top.
    lv.pipe(70, G - 3)
    lv.add("hidden_bonus_level", 71, G - 3, "spawn")
    lv.fence(74, 3)
    lv.enemy("turtle", 80.5)
    lv.turn(77)
    lv.turn(86)
    lv.coins(82, G - 4, 3)
    lv.deco(85, "deco_plant_a")
    finish(lv, 88)
    # The main course ends in a wall before the bonus area.
    for row in range(1, G):
        lv.blocks(108, row, 2)
    # The bonus area, from x 110 to the end: water over a floor, an exit pipe at the far end.
    water = 1
    lv.add("hidden_bonus_level", 110, 0, "isHiddenBonus", "water")
    lv.water_surface(110, 148, 0, water)
    # The water ends at the top of the view: strokes cannot take the hero up and out of the picture.
    lv.add("physics", 110, -1, width=39, height=1)
    lv.ground(110, 149, G, water)
    # A cliff closes the area on the right, so that the hero cannot swim off the map's end.
    lv.ground(149, 149, 0, water)
    for col, name in ((113, "deco_plant_a"), (120, "deco_plant_b"), (127, "deco_rock"), (131, "deco_plant_a"),
                      (138, "deco_plant_b"), (141, "deco_plant_a")):
        lv.deco(col, name, tileset=water)
    lv.tree(135, water)
    lv.add("hidden_bonus_level", 114, 3, "fall")
    lv.coins(116, 6, 5, 2)
    lv.coins(118, 9, 4, 2)
    lv.blocks(124, 5, 4, "block_brick", water)
    lv.coins(124, 4, 4)
    lv.coins(132, 3, 6)
    lv.coins(134, 10, 5)
    lv.pipe(144, G - 3, water)
    lv.add("hidden_bonus_level", 145, G - 3, "exit")
    return lv


def level03():
    """Wider pits, a moving platform, a trampoline, a checkpoint, spikes, crumbling blocks and more enemies."""
    lv = Level(166, ["world1"])
    lv.ground(0, 30)
    lv.ground(35, 58)
    lv.ground(66, 90)
    lv.ground(97, 165)
    lv.add("player", 6, G - 3)
    lv.cloud(6, 2)
    lv.bush(8)
    lv.enemy("snail", 16.5)
    lv.turn(12)
    lv.turn(24)
    lv.block("bonus_blocks", 18, G - 4, "mush")
    lv.block("destroyable_blocks", 19, G - 4, "0", "coin")
    lv.block("destroyable_blocks", 20, G - 4, "0")
    lv.stairs(27, [1, 2, 3, 4])
    lv.coins(31, G - 7, 4)
    # Spikes in a dip: a trap that hurts.
    lv.stairs(35, [2])
    for col in (36, 37, 38):
        lv.deco(col, "spikes", G - 1)
    lv.add("trap", 36, G - 0.5, width=3, height=0.5)
    lv.stairs(39, [2])
    lv.enemy("hedgehog", 45.5)
    lv.turn(41)
    lv.turn(50)
    lv.tree(47)
    lv.add("checkpoint", 53.5, G)
    # A pit crossed by a shuttle.
    lv.add("platform_horizontal", 60.5, G - 2.5, "4")
    lv.coins(60, G - 6, 5)
    lv.enemy("frog", 72.5)
    lv.enemy("bee", 78.5, G - 3)
    lv.block("bonus_blocks", 76, G - 4, "coin")
    lv.block("bonus_blocks", 77, G - 4, "diamond")
    lv.fence(80, 4)
    # A ledge too high to jump: the trampoline reaches it.
    lv.add("trampoline", 86, G)
    for row in range(G - 6, G):
        lv.blocks(88, row, 3)
    lv.coins(88, G - 8, 3)
    # Crumbling blocks bridge the last pit.
    for col in range(91, 97):
        lv.block("stand_destroy_blocks", col, G - 6)
    lv.coins(91, G - 8, 6)
    lv.cloud(98, 3, 4)
    lv.enemy("turtle", 108.5)
    lv.enemy("worm", 114.5)
    lv.turn(100)
    lv.turn(120)
    lv.block("hidden_blocks", 111, G - 4, "mush")
    lv.block("destroyable_blocks", 116, G - 4, "2")
    lv.block("destroyable_blocks", 117, G - 4, "2", "star")
    lv.block("destroyable_blocks", 118, G - 4, "2")
    # Six steps at most: a jump from the top stays in the picture.
    lv.stairs(124, [1, 2, 3, 4, 5, 6])
    lv.coins(124, G - 8, 6)
    lv.bush(136, 4)
    # A crab below the big steps: it takes two stomps.
    lv.enemy("crab", 138.5)
    lv.turn(130)
    lv.turn(143)
    finish(lv, 146)
    # Nobody walks past the castle.
    lv.add("physics", 165, 0, width=1, height=HEIGHT + 1)
    return lv


def level04():
    """Hoppers and fliers over hills, platforms across the pits, and a balloon up to a cloud area."""
    lv = Level(210, ["world1", "clouds"])
    lv.ground(0, 26)
    lv.ground(33, 62)
    lv.ground(70, 104)
    lv.ground(112, 168)
    lv.add("player", 6, G - 3)
    lv.cloud(4, 2)
    lv.bush(9)
    lv.coins(8, G - 3, 3)
    # A frog hops at the hero; a bee guards the blocks above.
    lv.enemy("frog", 17.5)
    lv.turn(12)
    lv.turn(25)
    lv.block("bonus_blocks", 19, G - 4, "coin")
    lv.block("destroyable_blocks", 20, G - 4, "0")
    lv.block("bonus_blocks", 21, G - 4, "mush")
    lv.enemy("bee", 23.5, G - 5)
    # The first pit: a platform that shuttles up and down at its far side.
    lv.add("platform_vertical", 29.5, G - 1)
    lv.coins(28, G - 6, 4)
    lv.tree(36)
    # A cactus rising out of the ground between two steps.
    lv.stairs(40, [2])
    lv.enemy("cactus", 43.5, G + 2)
    lv.stairs(46, [2])
    lv.coins(42, G - 5, 3)
    # A bird on patrol, a vertical bird keeping the low road.
    lv.enemy("bird", 56.5, G - 3)
    lv.enemy("vbird", 50.5, G - 2)
    lv.fence(52, 4)
    # The second pit: a platform that goes up and across by turns. It climbs 16 from where it starts,
    # so it starts far below the view: at its top a rider's head is just inside the picture.
    lv.add("platform_zigzag", 64.5, ZIGZAG_START)
    lv.coins(63, G - 4, 2)
    lv.coins(68, G - 4, 2)
    lv.enemy("frog", 80.5)
    lv.enemy("worm", 85.5)
    lv.turn(72)
    lv.turn(88)
    # The balloon block: strike it and take hold to ride up to the clouds.
    lv.block("bonus_blocks", 92, G - 4, "baloon")
    lv.block("bonus_blocks", 90, G - 4, "coin")
    # It waits high up: a jump from this step reaches it.
    lv.stairs(94, [2, 2])
    lv.enemy("bee", 101.5, G - 5)
    lv.cloud(94, 2)
    # The third pit, crossed by a long shuttle.
    lv.add("platform_horizontal", 106.5, G - 2.5, "4")
    lv.coins(106, G - 6, 5)
    # Where the cloud area puts the hero back.
    lv.add("hidden_bonus_level", 114, G - 2, "clouds_finish")
    lv.enemy("bird", 124.5, G - 6)
    lv.enemy("cactus", 131.5, G + 2)
    lv.stairs(134, [1, 2, 3])
    lv.coins(134, G - 6, 3)
    lv.bush(140, 4)
    finish(lv, 148)
    lv.add("physics", 168, 0, width=1, height=HEIGHT + 1)
    # The cloud area, from x 170 to the end: cloud banks over an open sky.
    clouds = 1
    lv.add("hidden_bonus_level", 170, 0, "isHiddenBonus", "cloud")
    lv.add("hidden_bonus_level", 173, 2, "clouds_enter")
    for first, last, top in ((171, 180, 9), (183, 190, 8), (193, 201, 9)):
        lv.earth(first, last, top, top + 1, clouds)
    lv.coins(174, 7, 6)
    lv.coins(184, 5, 6)
    lv.coins(194, 6, 7)
    lv.coins(186, 2, 3)
    # Walking off the last bank's end takes the hero back to the main course.
    lv.add("hidden_bonus_level", 202, 0, "clouds_exit", width=8, height=HEIGHT)
    return lv


def level05():
    """Saws, fire chains and fireballs, falling blocks and a cannon, and a pipe down underground."""
    lv = Level(215, ["world1", "underground"])
    lv.ground(0, 40)
    lv.ground(45, 72)
    lv.ground(80, 118)
    lv.ground(126, 170)
    lv.add("player", 6, G - 3)
    lv.cloud(5, 2)
    lv.bush(8)
    lv.coins(9, G - 3, 4)
    # A spider drops down its thread over the path.
    lv.enemy("spider", 18.5, G - 3)
    lv.block("bonus_blocks", 15, G - 4, "coin")
    lv.block("destroyable_blocks", 16, G - 4, "0", "coin")
    # A fire chain turning on a block: pass under it when the arm is up.
    lv.blocks(25, G - 5)
    lv.enemy("chain", 25.5, G - 4)
    lv.coins(28, G - 3, 3)
    # A saw spinning on the path: jump it from a run.
    lv.enemy("saw", 34.5)
    # A pit with fireballs leaping from below.
    lv.enemy("fireball", 42.5, G)
    lv.coins(41, G - 5, 4)
    # The pipe down: stand still on it and squat.
    lv.pipe(48, G - 2)
    lv.add("hidden_bonus_level", 49, G - 2, "enter")
    # Blocks high up, out of a jump's way, that fall when the hero comes near: run under them.
    lv.enemy("fblock", 57.5, G - 10)
    lv.enemy("fblock", 60.5, G - 10)
    lv.coins(57, G - 2, 4)
    # A snowman cannon firing balls along the ground: jump the balls, then him.
    lv.enemy("snowman", 67.5)
    # A pit with platforms that fall once stood on.
    lv.add("platform_gravity", 75.5, G - 2)
    lv.coins(74, G - 5, 3)
    # Back from underground: the hero comes up out of this pipe.
    lv.pipe(84, G - 3)
    lv.add("hidden_bonus_level", 85, G - 3, "spawn")
    lv.enemy("chain2", 96.5, G - 1)
    lv.blocks(96, G - 1)
    lv.enemy("hedgehog", 104.5)
    lv.turn(100)
    lv.turn(110)
    # A platform turning on its arm over the last pit.
    lv.add("platform_motor", 122.5, G - 3)
    lv.coins(121, G - 7, 4)
    lv.enemy("fireball", 120.5, G)
    # Steps, and a last saw on the run-in to the flag: a jump from the top step must not sail over the pole.
    lv.stairs(128, [1, 2, 3, 4])
    lv.coins(128, G - 7, 4)
    lv.enemy("saw", 140.5)
    finish(lv, 150)
    lv.add("physics", 170, 0, width=1, height=HEIGHT + 1)
    # The underground area, from x 172 to the end: a cave with a roof, coins and an exit pipe.
    cave = 1
    lv.add("hidden_bonus_level", 172, 0, "isHiddenBonus", "under")
    lv.ground(172, 214, G, cave)
    lv.earth(172, 214, 0, 0, cave)
    lv.add("hidden_bonus_level", 176, 3, "fall")
    lv.blocks(180, G - 4, 6, "block_brick", cave)
    lv.coins(180, G - 5, 6)
    lv.coins(188, G - 2, 8)
    lv.blocks(192, G - 5, 5, "block_brick", cave)
    lv.coins(192, G - 6, 5)
    lv.pipe(208, G - 3, cave)
    lv.add("hidden_bonus_level", 209, G - 3, "exit")
    return lv


def level06():
    """Flying fish over the pools, a sinking column, a ring of platforms, and a pipe down into the sea."""
    lv = Level(215, ["world1", "water"])
    lv.ground(0, 30)
    lv.ground(36, 70)
    lv.ground(78, 112)
    lv.ground(120, 170)
    lv.add("player", 6, G - 3)
    lv.cloud(6, 2)
    lv.coins(8, G - 3, 3)
    lv.enemy("frog", 16.5)
    lv.turn(12)
    lv.turn(22)
    # A flying fish leaps out of the first pit as the hero comes near.
    lv.enemy("ffish", 33.5, HEIGHT)
    lv.coins(32, G - 5, 3)
    lv.block("bonus_blocks", 40, G - 4, "coin")
    lv.block("hidden_blocks", 42, G - 4, "coin")
    lv.enemy("turtle", 48.5)
    lv.turn(44)
    lv.turn(56)
    # The pipe down into the sea.
    lv.pipe(62, G - 2)
    lv.add("hidden_bonus_level", 63, G - 2, "enter")
    # A pit crossed on columns that sink under the hero.
    lv.add("platform_vertical_multiple", 74, G - 1)
    lv.enemy("ffish", 75.5, HEIGHT)
    # Back from the sea.
    lv.pipe(84, G - 3)
    lv.add("hidden_bonus_level", 85, G - 3, "spawn")
    lv.enemy("bird", 98.5, G - 3)
    lv.enemy("crab", 104.5)
    lv.turn(92)
    lv.turn(110)
    # A ring of four platforms turning about its hub across the widest pit.
    lv.add("platform_motor_big", 116, G - 3)
    lv.coins(115, G - 8, 3)
    lv.enemy("snail", 130.5)
    # A ghost drops in over the last stretch and sweeps back across it at the hero's height.
    lv.enemy("ghost", 134.5, 1)
    lv.turn(124)
    lv.turn(138)
    lv.stairs(139, [1, 2, 3])
    finish(lv, 150)
    lv.add("physics", 170, 0, width=1, height=HEIGHT + 1)
    # The sea, from x 172 to the end: bombs, fish and an octopus between the coins.
    water = 1
    lv.add("hidden_bonus_level", 172, 0, "isHiddenBonus", "water")
    lv.water_surface(172, 213, 0, water)
    lv.add("physics", 172, -1, width=43, height=1)
    lv.ground(172, 214, G, water)
    lv.ground(214, 214, 0, water)
    lv.add("hidden_bonus_level", 176, 3, "fall")
    lv.coins(178, 6, 5)
    lv.enemy("sea_bomb", 184.5, 9)
    lv.enemy("sea_fish", 196.5, 6)
    lv.enemy("octopus", 190.5, G - 1)
    lv.coins(188, 3, 6)
    lv.enemy("sea_bomb", 200.5, 8)
    lv.coins(200, 10, 4)
    lv.pipe(208, G - 3, water)
    lv.add("hidden_bonus_level", 209, G - 3, "exit")
    return lv


# Castle levels end in a boss arena instead of a flag: the boss's death ends the level.

ARENA_WALL = 6


def boss_arena(level, first, last, boss, floor=G):
    """A walled hall from column `first` to `last` (inclusive) with boss number `boss` near its right end.

    Steps climb to the top of the left wall, from which the hero drops in; the walls are higher than
    any boss leaps, and the right one reaches the top of the view, so the fight stays in the hall. The
    map should end right after the hall: the view's left edge follows the hero until the view reaches
    the map's end, and a longer map would shut him out of the hall's left part."""
    level.ground(first, last, floor)
    level.stairs(first - ARENA_WALL, range(1, ARENA_WALL + 1))
    for row in range(G - ARENA_WALL, floor):
        level.blocks(first, row)
    level.ground(last + 1, level.width - 1, 0)
    level.enemy("skeleton", last - 3.5, floor, str(boss))


def swoop_arena(level, first, boss):
    """The storm bat's hall: a floor one row lower, 26 columns wide, the bat hanging at its right end
    where its swoop to the left begins; the swoop's lowest point grazes the floor."""
    last = first + 25
    boss_arena(level, first, last, boss, floor=G + 1)
    # The bat is placed where it hangs: its swoop dives 10.9375 units from there.
    level.objects["enemies"][-1] = (last - 1.5, 1.9, 0, 0, "skeleton", str(boss))


def castle_corridor(level, length):
    """The way in: a corridor with coins, a mushroom block and a spiked dip, `length` columns long."""
    level.ground(0, length - 1)
    level.add("player", 3, G - 3)
    level.coins(6, G - 3, 4)
    level.block("bonus_blocks", 9, G - 4, "mush")
    level.block("destroyable_blocks", 10, G - 4, "4")
    level.block("bonus_blocks", 11, G - 4, "coin")
    level.block("destroyable_blocks", 12, G - 4, "4", "coin")
    level.clear_earth(16, 18)
    level.ground(16, 18, G + 1)
    for col in (16, 17, 18):
        level.deco(col, "spikes", G)
    level.add("trap", 16, G + 0.5, width=3, height=0.5)
    level.coins(16, G - 4, 3)


def level10():
    """The first castle: a corridor, then the boar's hall."""
    lv = Level(60, ["castle"])
    castle_corridor(lv, 34)
    boss_arena(lv, 34, 58, 1)
    return lv


def level20():
    """The second castle: the frog king leaps about its hall."""
    lv = Level(60, ["castle"])
    castle_corridor(lv, 34)
    boss_arena(lv, 34, 56, 2)
    return lv


def boss_fixture(boss):
    """A test hall for boss number `boss`: the hero drops straight into it."""
    def make():
        lv = Level(35, ["castle"])
        lv.ground(0, 7)
        lv.add("player", 3, G - 3)
        boss_arena(lv, 8, 33, boss)
        return lv
    return make


LEVELS = {"level01.tmx": level01, "level02.tmx": level02, "level03.tmx": level03, "level04.tmx": level04,
          "level05.tmx": level05, "level06.tmx": level06, "level10.tmx": level10, "level20.tmx": level20}
# Where compose.py draws the stretches that lengthen a hand-built course (see the plan): a flat spot
# past the way back from the bonus area that no walker patrols across; in a castle, past the
# corridor's spiked dip. The first castle stays short: at 70 % game speed (an assist) the bot gets
# through no longer corridor.
SPLICE = {1: 82, 2: 73, 3: 122, 4: 119, 5: 88, 6: 88, 20: 22}
IDEAS = {1: "walk, jump and stomp: steps, one pit, a shell kicked into a worm",
         2: "strike blocks from below, then a pipe down under water",
         3: "one of each helper: a shuttle, a trampoline, crumbling blocks",
         4: "hoppers and fliers, and a balloon up to the clouds",
         5: "hazards that are not enemies: saws, fire chains, falling blocks",
         6: "platforms that turn and sink over wide pits",
         10: "the first castle: a corridor and the boar",
         20: "the frog king's hall"}
# Halls for the bosses that no shipped level holds yet, played by tests.
FIXTURES = {f"boss{n}.tmx": boss_fixture(n) for n in (3, 4, 5, 7, 8)}
FIXTURES_DIR = os.path.join(HERE, "..", "..", "tests", "fixtures", "maps")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=MAPS, help="folder to write the maps to (default: assets/maps)")
    parser.add_argument("--fixtures", default=FIXTURES_DIR,
                        help="folder to write the test halls to (default: tests/fixtures/maps)")
    args = parser.parse_args()
    # The lengthened hand-built courses are compose.py's to write.
    import compose
    planned = compose.read_plan()
    own = {name: make for name, make in LEVELS.items() if int(name[5:7]) not in planned}
    for folder, maps in ((args.out, own), (args.fixtures, FIXTURES)):
        os.makedirs(folder, exist_ok=True)
        tilesets = os.path.relpath(os.path.join(HERE, "..", "..", "assets", "tilesets"), folder)
        for name, make in maps.items():
            with open(os.path.join(folder, name), "w") as f:
                f.write(make().tmx(tilesets))
    return 0


if __name__ == "__main__":
    sys.exit(main())
