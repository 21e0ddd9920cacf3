"""The app icon of the web build: the hero looking over the meadow's grass under its sky.

Drawn once at 64 x 64 and enlarged by whole factors (3 for 192 px, 8 for 512 px), so it keeps the
game's pixels. Two forms: `any` is a rounded tile with an outline and clear corners; `maskable`
fills the square edge to edge, its subject inside the middle circle that every launcher's mask keeps
(80 % of the width)."""

from artlib.canvas import Image, Painter, ellipse, rect
from artlib.colour import OUTLINE, mix, rgb
from sources import hero, tilesets
from sources.palettes import THEMES

SIZE = 64
SCALES = {192: 3, 512: 8}
THEME = THEMES["world1"]
# The idle frame's head and shoulders (x, y, w, h in the 48 x 64 frame).
BUST = (5, 0, 40, 46)


def _sky(img):
    top, bottom = rgb(THEME["sky_top"]), rgb(THEME["sky_bottom"])
    for y in range(img.h):
        img.hspan(y, 0, img.w, mix(top, bottom, y / (img.h - 1)))


def _cloud(p, x, y):
    puff = ellipse(x, y, 7, 4).union(ellipse(x + 6, y - 2, 5, 4)).union(ellipse(x + 11, y + 1, 5, 3))
    p.shape(puff, THEME["cloud"], depth=1, glint=0)


def _grass(img, top):
    tile = next(t.image for t in tilesets.tiles_for("world1") if t and t.name == "ground_top")
    for x in range(0, img.w, tile.w):
        img.blit(tile.crop(0, 0, tile.w, img.h - top), x, top)


def _scene(ground_y, hero_bottom):
    img = Image(SIZE, SIZE)
    p = Painter(img)
    _sky(img)
    _cloud(p, 3, 16)
    _cloud(p, 48, 9)
    frame = hero.draw(hero.VARIANTS["big"], hero.poses()["idle"][0])
    x, y, w, h = BUST
    bust = frame.crop(x, y, w, h)
    img.blit(bust, (SIZE - w) // 2 + 1, hero_bottom - h)
    _grass(img, ground_y)
    return img


def _rounded(img, radius=12, inset=1):
    """Clears the corners outside a rounded square and draws its outline."""
    inside = rect(inset, inset, SIZE - 2 * inset, SIZE - 2 * inset, radius)
    edge = inside.dilated(diagonal=True).minus(inside)
    out = Image(SIZE, SIZE)
    for px, py in inside.pixels():
        out.set(px, py, img.get(px, py))
    Painter(out).fill(edge, OUTLINE)
    return out


def any_icon():
    return _rounded(_scene(ground_y=50, hero_bottom=54))


def maskable_icon():
    return _scene(ground_y=51, hero_bottom=55)


def icons():
    """File name (in the page's icons/ folder) to picture, every size."""
    out = {}
    for size, scale in SCALES.items():
        out["icon-%d.png" % size] = any_icon().scaled(scale)
        out["icon-maskable-%d.png" % size] = maskable_icon().scaled(scale)
    return out

