"""The hidden bonus areas the composer puts behind a level's finish, one builder per kind.

Each builder draws its area into a level from column `first` on, `WIDTH` columns wide, in the
level's second tile set (the area's place); `world` (1 to 4) sets how much it holds and guards.
"""
from tmxwriter import GROUND_ROW as G, HEIGHT

WIDTH = 43
AREA = 1  # the index of the area's tile set in the level


def water(lv, first, world):
    """The sea: the surface at the top of the view, a floor, fish, bombs and coins, an exit pipe."""
    last = first + WIDTH - 1
    lv.add("hidden_bonus_level", first, 0, "isHiddenBonus", "water")
    lv.water_surface(first, last - 1, 0, AREA)
    # Strokes cannot take the hero up and out of the picture.
    lv.add("physics", first, -1, width=WIDTH, height=1)
    lv.ground(first, last, G, AREA)
    # A cliff closes the area on the right.
    lv.ground(last, last, 0, AREA)
    lv.add("hidden_bonus_level", first + 4, 3, "fall")
    lv.coins(first + 6, 6, 5)
    lv.coins(first + 16, 3, 6)
    lv.coins(first + 28, 10, 4)
    lv.blocks(first + 20, 7, 4, "block_brick", AREA)
    lv.coins(first + 20, 6, 4)
    lv.enemy("sea_fish", first + 24.5, 6)
    if world >= 2:
        lv.enemy("sea_bomb", first + 12.5, 9)
    if world >= 3:
        lv.enemy("octopus", first + 18.5, G - 1)
    if world >= 4:
        lv.enemy("sea_bomb", first + 30.5, 8)
    for col, name in ((first + 3, "deco_plant_a"), (first + 11, "deco_plant_b"), (first + 26, "deco_rock")):
        lv.deco(col, name, tileset=AREA)
    lv.pipe(first + 36, G - 3, AREA)
    lv.add("hidden_bonus_level", first + 37, G - 3, "exit")


def under(lv, first, world):
    """A cave: a roof and a floor, rows of bricks and coins, an exit pipe at the far end."""
    last = first + WIDTH - 1
    lv.add("hidden_bonus_level", first, 0, "isHiddenBonus", "under")
    lv.ground(first, last, G, AREA)
    lv.earth(first, last, 0, 0, AREA)
    lv.add("hidden_bonus_level", first + 4, 3, "fall")
    lv.blocks(first + 8, G - 4, 6, "block_brick", AREA)
    lv.coins(first + 8, G - 5, 6)
    lv.coins(first + 16, G - 2, 8)
    lv.blocks(first + 20, G - 5, 5, "block_brick", AREA)
    lv.coins(first + 20, G - 6, 5)
    if world >= 2:
        lv.enemy("worm", first + 28.5)
    if world >= 3:
        lv.enemy("hedgehog", first + 18.5)
        lv.turn(first + 15)
        lv.turn(first + 30)
    lv.pipe(first + 36, G - 3, AREA)
    lv.add("hidden_bonus_level", first + 37, G - 3, "exit")


def cloud(lv, first, world):
    """Cloud banks over an open sky; walking off the last bank's end takes the hero back."""
    lv.add("hidden_bonus_level", first, 0, "isHiddenBonus", "cloud")
    lv.add("hidden_bonus_level", first + 3, 2, "clouds_enter")
    # Wider gaps between the banks in later worlds; the last bank leaves room for the way out.
    gap = 1 + min(world, 3)
    col = first + 1
    banks = []
    while col + 7 < first + WIDTH - 6:
        banks.append((col, col + 7, 9 - len(banks) % 2))
        col += 8 + gap
    for left, right, top in banks:
        lv.earth(left, right, top, top + 1, AREA)
        lv.coins(left + 1, top - 2, 6)
    lv.coins(banks[1][0] + 3, 2, 3)
    end = banks[-1][1] + 1
    lv.add("hidden_bonus_level", end, 0, "clouds_exit", width=first + WIDTH - end, height=HEIGHT)


BUILDERS = {"water": water, "under": under, "cloud": cloud}
