"""Composed pictures: a loading picture per world (776 x 448), a menu page background per world and
the title background (800 x 448). They reuse the backgrounds, tiles and sprites at double size."""

from sources import backgrounds, enemies, hero, items, tilesets

WORLD_CAST = {
    "world1": [(enemies.worm, (1,)), (enemies.snail, (0,))],
    "world2": [(enemies.cactus, (0,)), (enemies.turtle, (1,))],
    "world3": [(enemies.snowman, (0,)), (enemies.frog, (0,))],
    "world4": [(enemies.hedgehog, (1,)), (enemies.fireball, (0,))],
}


def ground_strip(img, place, rows=2, scale=2):
    tiles = {t.name: t.image for t in tilesets.tiles_for(place) if t}
    size = 32 * scale
    top = img.h - rows * size
    for x in range(0, img.w, size):
        for r in range(rows):
            tile = tiles["ground_top" if r == 0 else "ground_center"].scaled(scale)
            img.blit(tile, x, top + r * size)
    return top


def _put(img, picture, x, ground_y, scale=2):
    big = picture.scaled(scale)
    img.blit(big, int(x - big.w / 2), int(ground_y - big.h))


def loading(place):
    img = backgrounds.composite(place, 776)
    ground_y = ground_strip(img, place)
    _put(img, hero.draw(hero.VARIANTS["big"], hero.poses()["jump"][0]), 330, ground_y - 70)
    (a, a_args), (b, b_args) = WORLD_CAST[place]
    _put(img, a(*a_args), 540, ground_y)
    _put(img, b(*b_args), 650, ground_y)
    for k in range(5):
        _put(img, items.coin(k % 4), 390 + k * 56, ground_y - 200 + abs(k - 2) * 18)
    return img


def menu_page(place):
    img = backgrounds.composite(place, 800)
    ground_strip(img, place, rows=1)
    return img


def title():
    img = backgrounds.composite("world1", 800)
    ground_y = ground_strip(img, "world1")
    _put(img, hero.draw(hero.VARIANTS["big"], hero.poses()["walk"][1]), 150, ground_y)
    _put(img, enemies.turtle(0), 620, ground_y)
    _put(img, enemies.worm(2), 700, ground_y)
    _put(img, items.mushroom(), 80, ground_y)
    return img
