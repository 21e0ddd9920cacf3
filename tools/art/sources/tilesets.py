"""Tiled tile sets, one per place (32 x 32 px tiles, 8 columns).

Every set has the same layout, so a map can switch place by switching its tile set: terrain,
platforms, blocks, pipes, liquids, spikes, then sixteen decoration slots drawn in the place's own
style. Each tile carries a "name" property; solid tiles carry a collision rectangle over the whole
tile (slopes: the triangle under the slope)."""

import math

from artlib.canvas import Image, Mask, Painter, capsule, ellipse, poly, rect, ring, star
from artlib.colour import OUTLINE, WHITE, Ramp, light, mix, rgb, shade

from sources.palettes import THEMES

T = 32
COLUMNS = 8

STYLE = {
    "world1": dict(cap="grass", body="speck", crown="round", plant="flower"),
    "world2": dict(cap="grass", body="strata", crown="palm", plant="cactus"),
    "world3": dict(cap="snow", body="speck", crown="pine", plant="crystal"),
    "world4": dict(cap="flat", body="strata", crown="crystal", plant="vent"),
    "castle": dict(cap="flat", body="brick", crown="banner", plant="torch"),
    "castle_desert": dict(cap="flat", body="brick", crown="banner", plant="torch"),
    "castle_snow": dict(cap="flat", body="brick", crown="banner", plant="torch"),
    "castle_volcano": dict(cap="flat", body="strata", crown="banner", plant="torch"),
    "underground": dict(cap="flat", body="brick", crown="crystal", plant="mushroom"),
    "water": dict(cap="grass", body="speck", crown="coral", plant="seaweed"),
    "clouds": dict(cap="puffy", body="speck", crown="cloud", plant="star"),
}


def _hash(x, y, seed=0):
    """Fixed pseudo-random value in [0, 1) for a pixel: textures that repeat every tile."""
    v = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    v = ((v ^ (v >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((v ^ (v >> 16)) & 0xFFFF) / 65536.0


def _body_colour(pal, style, x, y):
    ground, dark, speck = rgb(pal["ground"]), rgb(pal["ground_dark"]), rgb(pal["speck"])
    if style == "brick":
        row = y // 8
        off = 8 if row % 2 else 0
        if y % 8 == 7 or (x + off) % 16 == 15:
            return dark
        if y % 8 == 0 or (x + off) % 16 == 0:
            return speck
        return ground
    if style == "strata":
        band = (y + int(2 * math.sin(x / 32 * 2 * math.pi))) // 6
        base = ground if band % 2 else mix(ground, dark, 0.25)
        return speck if _hash(x, y, 3) < 0.03 else base
    h = _hash(x // 3, y // 3, 1)
    if h < 0.07:
        return speck
    if h > 0.95:
        return dark
    return ground


def _cap_height(style, x):
    if style == "grass":
        return 8 + (2 if (x // 4) % 3 == 1 else 0) + (1 if (x // 4) % 3 == 2 else 0)
    if style == "snow":
        return 9 + int(round(1.5 * math.sin(x / 32 * 4 * math.pi)))
    if style == "puffy":
        k = x % 16
        return 8 - int(round(3 * math.sqrt(max(0.0, 1 - ((k - 7.5) / 8) ** 2))))
    return 6


def ground(pal, style, top, left, right, bottom, solid_below=None):
    """One terrain tile. top/left/right/bottom: which edges are open to the air."""
    img = Image(T, T)
    top_c, top_d = Ramp(pal["top"]), rgb(pal["top_dark"])
    for y in range(T):
        for x in range(T):
            if solid_below is not None and not solid_below(x, y):
                continue
            corner = (top and left and x + y < 3) or (top and right and (T - 1 - x) + y < 3) or \
                (bottom and left and x + (T - 1 - y) < 3) or (bottom and right and (T - 1 - x) + (T - 1 - y) < 3)
            if corner:
                continue
            edge = (left and x == 0) or (right and x == T - 1) or (bottom and y == T - 1) or (top and y == 0)
            if solid_below is not None and not solid_below(x, y - 1):
                edge = True
            if edge:
                img.set(x, y, OUTLINE)
                continue
            c = _body_colour(pal, style["body"], x, y)
            if (left and x <= 2) or (bottom and y >= T - 3):
                c = shade(c, 0.2) if bottom or not left else light(c, 0.12)
            if right and x >= T - 3:
                c = shade(c, 0.25)
            depth = y if solid_below is None else _depth_below_surface(solid_below, x, y)
            if top or solid_below is not None:
                cap = _cap_height(style["cap"], x)
                if depth < cap:
                    c = top_c.bright if depth <= 1 else top_c.base
                    if (left and x <= 1) or (right and x >= T - 2):
                        c = top_c.dark
                elif depth == cap:
                    c = top_d
                elif depth == cap + 1:
                    c = shade(_body_colour(pal, style["body"], x, y), 0.35)
            img.set(x, y, c)
    return img


def _depth_below_surface(solid, x, y):
    d = 0
    while solid(x, y - d - 1) and d < 40:
        d += 1
    return d


def slope(pal, style, up):
    def solid(x, y):
        return y >= (T - 1 - x if up else x) and y >= 0 or y >= T
    return ground(pal, style, False, False, False, False, solid)


def block_hard(pal):
    img = Image(T, T)
    p = Painter(img)
    p.shape(rect(1, 1, 30, 30, 3), Ramp(pal["ground"], pal["ground_dark"], pal["speck"]), depth=3)
    p.shape(rect(8, 8, 16, 16, 2), Ramp(pal["ground_dark"], shade(pal["ground_dark"]), pal["ground"]), outline=False, depth=1)
    return img


def brick(pal):
    from sources.blocks import brick as block_brick
    return block_brick(dict(face=pal["brick"], mortar=pal["mortar"]))


def wall(pal, cap):
    img = Image(T, T)
    for y in range(T):
        for x in range(T):
            c = _body_colour(dict(pal, ground=pal["mortar"], ground_dark=shade(pal["mortar"], 0.4),
                                  speck=pal["brick"]), "brick", x, y)
            img.set(x, y, shade(c, 0.2))
    if cap:
        p = Painter(img)
        p.fill(rect(0, 0, T, 8), OUTLINE)
        for k in range(2):
            p.shape(rect(k * 16 + 1, 1, 14, 6, 1), pal["brick"], outline=False, depth=1)
    return img


def pipe_halves(pal, top):
    from sources.level import pipe_body, pipe_top
    green = Ramp(pal["pipe"])
    img = pipe_top() if top else pipe_body()
    # Recolour the green pipe into the place's pipe colour.
    base = Ramp("#4fd866", "#228a3b", "#b8f5b0")
    swap = {base.base: green.base, base.dark: green.dark, base.bright: green.bright, rgb("#b8f5b0"): green.bright}
    for i in range(0, len(img.px), 4):
        c = tuple(img.px[i:i + 4])
        if c in swap:
            img.px[i:i + 4] = bytes(swap[c])
    return img.crop(0, 0, T, T), img.crop(T, 0, T, T)


def liquid(kind, frame, surface):
    img = Image(T, T)
    if kind == "lava":
        deep, mid_c, top_c = rgb("#ff5a1f"), rgb("#ff8a2a"), rgb("#ffd23f")
    else:
        deep, mid_c, top_c = (40, 130, 230, 200), (70, 170, 250, 200), (200, 240, 255, 230)
    for y in range(T):
        for x in range(T):
            wave = 5 + 2 * math.sin((x / T + frame / 4) * 2 * math.pi) if surface else -1
            if y < wave - 1:
                continue
            if y < wave:
                c = OUTLINE if kind == "lava" else (255, 255, 255, 255)
            elif y < wave + 3:
                c = top_c
            else:
                c = mid_c if _hash(x + frame * 8, y // 4, 7) > 0.15 else deep
                if kind == "lava" and _hash(x // 2, (y + frame * 3) // 2, 9) > 0.96:
                    c = rgb("#fff2a0")
            img.set(x, y, c)
    return img


def spikes():
    from sources.level import spikes as level_spikes
    return level_spikes()


# --- decoration ----------------------------------------------------------------------------------

def _big(w, h):
    img = Image(w, h)
    return img, Painter(img)


def bush(pal):
    img, p = _big(96, 32)
    leaf = Ramp(pal["leaf"])
    for x, y, r in ((16, 24, 13), (36, 18, 15), (58, 18, 15), (80, 24, 13), (48, 26, 14)):
        p.shape(ellipse(x, y, r, r - 1).where(lambda px, py: py < 32), leaf, depth=3)
    for x, y in ((30, 14), (62, 12), (46, 20)):
        p.fill(ellipse(x, y, 2), leaf.bright)
    return [img.crop(k * T, 0, T, T) for k in range(3)]


def crown(pal, kind):
    img, p = _big(64, 96)
    leaf = Ramp(pal["leaf"])
    trunk = Ramp(pal["trunk"])
    if kind in ("round", "palm", "pine"):
        p.shape(rect(26, 50, 12, 46, 3), trunk, depth=3)
    if kind == "round":
        for x, y, r in ((32, 20, 18), (16, 34, 15), (48, 34, 15), (32, 40, 16)):
            p.shape(ellipse(x, y, r), leaf, depth=4)
        for x, y in ((22, 18), (40, 28), (28, 40)):
            p.shape(ellipse(x, y, 3), pal["flower"], depth=1)
    elif kind == "palm":
        for a in (-150, -110, -70, -30, 10, 170):
            r = math.radians(a)
            p.shape(capsule(32, 46, 32 + math.cos(r) * 28, 46 + math.sin(r) * 22 + 10, 6), leaf, depth=2)
        for x in (27, 37):
            p.shape(ellipse(x, 50, 5), "#a8743e", depth=1)
    elif kind == "pine":
        for k, (y, w) in enumerate(((8, 12), (24, 20), (40, 28))):
            p.shape(poly([(32, y - 6), (32 + w, y + 22), (32 - w, y + 22)]), leaf, depth=3)
            p.fill(poly([(32, y - 6), (32 + w * 0.5, y + 5), (32 - w * 0.5, y + 5)]), WHITE)
    elif kind == "crystal":
        for x, h, c in ((20, 60, pal["accent"]), (36, 80, pal["leaf"]), (50, 50, pal["flower"])):
            p.shape(poly([(x - 8, 96), (x - 7, 96 - h + 10), (x, 96 - h), (x + 7, 96 - h + 10), (x + 8, 96)]), c, depth=3)
            p.fill(capsule(x - 3, 94 - h + 14, x - 3, 90, 1), (255, 255, 255, 150))
    elif kind == "coral":
        for x0, col in ((20, pal["flower"]), (44, pal["flower2"])):
            for a, l in ((-90, 50), (-60, 34), (-120, 36), (-75, 60)):
                r = math.radians(a)
                p.shape(capsule(x0, 94, x0 + math.cos(r) * l * 0.4, 94 + math.sin(r) * l, 4), col, depth=2)
    elif kind == "cloud":
        for x, y, r in ((20, 70, 14), (44, 70, 14), (32, 60, 16), (32, 80, 12)):
            p.shape(ellipse(x, y, r), Ramp("#ffffff", "#c6d4f5", "#ffffff"), depth=3)
        p.shape(ring(32, 96, 30, 22).where(lambda x, y: y < 96), pal["flower2"], outline=True, depth=1)
    elif kind == "banner":
        p.shape(rect(6, 4, 52, 8, 3), "#8a5a2b", depth=2)
        p.shape(poly([(12, 10), (52, 10), (52, 80), (32, 68), (12, 80)]), pal.get("banner", pal["leaf"]), depth=4)
        p.shape(star(32, 38, 12, 5.5), pal["accent"], depth=2)
    return [img.crop(0, 0, T, T), img.crop(T, 0, T, T), img.crop(0, T, T, T), img.crop(T, T, T, T),
            img.crop(0, 2 * T, T, T), img.crop(T, 2 * T, T, T)]


def plant(pal, kind, variant):
    img, p = _big(T, T)
    if kind == "flower":
        p.shape(capsule(16, 16, 16, 31, 1.5), "#3fa838", depth=1)
        col = pal["flower"] if variant == 0 else pal["flower2"]
        for a in range(0, 360, 72):
            r = math.radians(a)
            p.shape(ellipse(16 + math.cos(r) * 5, 12 + math.sin(r) * 5, 3.5), col, depth=1)
        p.shape(ellipse(16, 12, 3), "#ffe14d" if variant == 0 else "#ff8a1f", depth=1)
    elif kind == "cactus":
        p.shape(rect(12, 6 + variant * 8, 9, 26 - variant * 8, 4), "#4fc36b", depth=2)
        p.shape(capsule(12, 20, 6, 13 + variant * 4, 2.5), "#4fc36b", depth=1)
        if variant == 0:
            p.shape(ellipse(16, 5, 3), pal["flower"], depth=1)
    elif kind == "crystal":
        c = pal["flower2"] if variant == 0 else pal["brick"]
        p.shape(poly([(9, 31), (12, 12), (16, 4), (20, 12), (23, 31)]), c, depth=2)
        p.fill(capsule(13, 14, 13, 28, 0.8), WHITE)
    elif kind == "vent":
        p.shape(poly([(4, 31), (10, 18), (22, 18), (28, 31)]), pal["ground"], depth=2)
        col = pal["flower2"] if variant == 0 else pal["flower"]
        p.shape(poly([(10, 18), (13, 6 + variant * 4), (16, 12), (19, 4 + variant * 4), (22, 18)]), col, depth=1)
    elif kind == "torch":
        p.shape(rect(13, 14, 6, 18, 2), "#8a5a2b", depth=1)
        p.shape(rect(10, 12, 12, 5, 2), "#5d6379", depth=1)
        flame = ellipse(16, 7, 5 - variant, 6).union(poly([(12, 6), (16, -1 + variant), (20, 6)]))
        p.shape(flame, "#ff8a1f", depth=1)
        p.fill(ellipse(16, 8, 2.5, 3), "#ffe14d")
    elif kind == "mushroom":
        col = pal["flower"] if variant == 0 else pal["flower2"]
        p.shape(rect(13, 16, 6, 16, 2), "#e6f0ff", depth=1)
        p.shape(ellipse(16, 15, 11, 8).where(lambda x, y: y < 17), col, depth=2)
        p.fill(ellipse(12, 11, 2), WHITE)
    elif kind == "seaweed":
        col = pal["leaf"] if variant == 0 else pal["trunk"]
        for x0 in (10, 20):
            pts = [(x0 + 3 * math.sin(y / 5 + variant), y) for y in range(4 + x0 % 3, 32, 2)]
            for a, b in zip(pts, pts[1:]):
                p.shape(capsule(a[0], a[1], b[0], b[1], 2.2), col, outline=False, depth=1, glint=0)
    elif kind == "star":
        p.shape(star(16, 16, 12 - variant * 3, 5 - variant), pal["flower"] if variant == 0 else WHITE, depth=2)
    return img


def tuft(pal):
    img, p = _big(T, T)
    for x, h in ((8, 10), (13, 14), (18, 9), (23, 12)):
        p.shape(poly([(x - 3, 31), (x, 31 - h), (x + 3, 31)]), pal["top_dark"] if pal["top"] == "#ffffff" else pal["top"], depth=1)
    return img


def rock(pal):
    img, p = _big(T, T)
    p.shape(poly([(3, 31), (6, 20), (14, 14), (24, 16), (29, 24), (30, 31)]), Ramp(pal["ground"], pal["ground_dark"], pal["speck"]), depth=3)
    return img


def sign(pal):
    img, p = _big(T, T)
    p.shape(rect(14, 16, 4, 16, 1), "#8a5a2b", depth=1)
    p.shape(poly([(3, 6), (24, 6), (30, 12), (24, 18), (3, 18)]), "#c8824a", depth=2)
    p.fill(capsule(8, 12, 20, 12, 1), OUTLINE)
    p.fill(poly([(18, 8), (23, 12), (18, 16)]), OUTLINE)
    return img


def fence(pal):
    img, p = _big(96, 32)
    wood = Ramp("#fff0d6", "#c8a070", "#ffffff") if pal["top"] != "#a3a9bd" else Ramp("#5d6379")
    p.shape(rect(0, 12, 96, 5, 1), wood, depth=1)
    p.shape(rect(0, 22, 96, 5, 1), wood, depth=1)
    for x in range(6, 96, 16):
        p.shape(poly([(x, 31), (x, 8), (x + 3, 4), (x + 6, 8), (x + 6, 31)]), wood, depth=1)
    return [img.crop(k * T, 0, T, T) for k in range(3)]


def cloud_tiles(pal):
    img, p = _big(96, 32)
    c = Ramp(pal["cloud"], shade(pal["cloud"], 0.18), "#ffffff")
    puffs = [ellipse(x, y, r) for x, y, r in ((18, 20, 11), (40, 14, 13), (60, 16, 12), (80, 20, 11), (48, 22, 12))]
    p.shape(Mask.union_all(puffs), c, depth=3)
    return [img.crop(k * T, 0, T, T) for k in range(3)]


# --- the set -------------------------------------------------------------------------------------

class Tile:
    def __init__(self, name, image, collision=None, animation=None):
        self.name, self.image, self.collision, self.animation = name, image, collision, animation


FULL = "full"


# Where each tile sits in the 8-column sheet: multi-tile things (ground, pipes, trees, fences)
# appear assembled, as a designer sees them in Tiled. The same layout serves every place.
LAYOUT = [
    "ground_top_left ground_top ground_top_right ground_column_top platform_left platform_mid platform_right ground_single",
    "ground_left ground_center ground_right ground_column slope_up slope_down block_hard block_brick",
    "ground_bottom_left ground_bottom ground_bottom_right ground_column_bottom ground_bottom_single wall_top wall wall_back",
    "pipe_top_left pipe_top_right spikes water_top_0 water_top_1 water_top_2 water_top_3 water",
    "pipe_left pipe_right - lava_top_0 lava_top_1 lava_top_2 lava_top_3 lava",
    "deco_bush_left deco_bush_mid deco_bush_right deco_tree_top_left deco_tree_top_right deco_plant_a deco_plant_b deco_tuft",
    "deco_fence_left deco_fence_mid deco_fence_right deco_tree_mid_left deco_tree_mid_right deco_rock deco_sign -",
    "deco_cloud_left deco_cloud_mid deco_cloud_right deco_tree_bottom_left deco_tree_bottom_right - - -",
]


def tiles_for(place):
    """The place's tiles by id (None for an empty cell)."""
    pal, st = THEMES[place], STYLE[place]
    made = {}

    def add(name, img, collision=None):
        made[name] = Tile(name, img, collision)

    edges = [("top_left", 1, 1, 0, 0), ("top", 1, 0, 0, 0), ("top_right", 1, 0, 1, 0),
             ("left", 0, 1, 0, 0), ("center", 0, 0, 0, 0), ("right", 0, 0, 1, 0),
             ("bottom_left", 0, 1, 0, 1), ("bottom", 0, 0, 0, 1), ("bottom_right", 0, 0, 1, 1),
             ("column_top", 1, 1, 1, 0), ("column", 0, 1, 1, 0), ("column_bottom", 0, 1, 1, 1),
             ("bottom_single", 0, 0, 0, 1), ("single", 1, 1, 1, 1)]
    for name, top, left, right, bottom in edges:
        add("ground_" + name, ground(pal, st, top, left, right, bottom), FULL)
    add("slope_up", slope(pal, st, True), [(0, 32), (32, 0), (32, 32)])
    add("slope_down", slope(pal, st, False), [(0, 0), (32, 32), (0, 32)])
    for name, left, right in (("left", 1, 0), ("mid", 0, 0), ("right", 0, 1)):
        add("platform_" + name, ground(pal, st, 1, left, right, 1), FULL)
    add("block_hard", block_hard(pal), FULL)
    add("block_brick", brick(pal), FULL)
    add("wall", wall(pal, False), FULL)
    add("wall_top", wall(pal, True), FULL)
    add("wall_back", _darker(wall(pal, False)))
    tl, tr = pipe_halves(pal, True)
    bl, br = pipe_halves(pal, False)
    for name, img in (("pipe_top_left", tl), ("pipe_top_right", tr), ("pipe_left", bl), ("pipe_right", br)):
        add(name, img, FULL)
    add("spikes", spikes())
    for kind in ("water", "lava"):
        for f in range(4):
            add("%s_top_%d" % (kind, f), liquid(kind, f, True))
        add(kind, liquid(kind, 0, False))
    deco = []
    deco += list(zip(("bush_left", "bush_mid", "bush_right"), bush(pal)))
    deco += list(zip(("tree_top_left", "tree_top_right", "tree_mid_left", "tree_mid_right",
                      "tree_bottom_left", "tree_bottom_right"), crown(pal, st["crown"])))
    deco += [("plant_a", plant(pal, st["plant"], 0)), ("plant_b", plant(pal, st["plant"], 1))]
    deco += [("tuft", tuft(pal)), ("rock", rock(pal)), ("sign", sign(pal))]
    deco += list(zip(("fence_left", "fence_mid", "fence_right"), fence(pal)))
    # Cloud tiles are solid ground in the cloud area and scenery elsewhere.
    cloud_solid = FULL if place == "clouds" else None
    deco += [(n, img, cloud_solid) for n, img in zip(("cloud_left", "cloud_mid", "cloud_right"), cloud_tiles(pal))]
    for entry in deco:
        add("deco_" + entry[0], entry[1], entry[2] if len(entry) > 2 else None)
    tiles = []
    for row in LAYOUT:
        for name in row.split():
            tiles.append(None if name == "-" else made.pop(name))
    if made:
        raise ValueError("tiles missing from the layout: " + ", ".join(sorted(made)))
    ids = {t.name: i for i, t in enumerate(tiles) if t}
    for kind in ("water", "lava"):
        first = ids["%s_top_0" % kind]
        tiles[first].animation = [(ids["%s_top_%d" % (kind, f)], 180) for f in range(4)]
    return tiles


def _darker(img):
    out = Image(img.w, img.h)
    for i in range(0, len(img.px), 4):
        c = tuple(img.px[i:i + 4])
        out.px[i:i + 4] = bytes(shade(c, 0.45))
    return out


def sheet_image(tiles):
    rows = (len(tiles) + COLUMNS - 1) // COLUMNS
    img = Image(COLUMNS * T, rows * T)
    for i, tile in enumerate(tiles):
        if tile:
            img.paste(tile.image, (i % COLUMNS) * T, (i // COLUMNS) * T)
    return img


def tsx(place, tiles, image_name, image):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<tileset version="1.8" tiledversion="1.8.2" name="%s" tilewidth="%d" tileheight="%d" '
             'tilecount="%d" columns="%d">' % (place, T, T, len(tiles), COLUMNS),
             ' <image source="%s" width="%d" height="%d"/>' % (image_name, image.w, image.h)]
    for i, tile in enumerate(tiles):
        if tile is None:
            continue
        lines.append(' <tile id="%d">' % i)
        lines.append('  <properties>')
        lines.append('   <property name="name" value="%s"/>' % tile.name)
        lines.append('  </properties>')
        if tile.collision == FULL:
            lines.append('  <objectgroup draworder="index" id="2">')
            lines.append('   <object id="1" x="0" y="0" width="%d" height="%d"/>' % (T, T))
            lines.append('  </objectgroup>')
        elif tile.collision:
            pts = " ".join("%d,%d" % pt for pt in tile.collision)
            lines.append('  <objectgroup draworder="index" id="2">')
            lines.append('   <object id="1" x="0" y="0">')
            lines.append('    <polygon points="%s"/>' % pts)
            lines.append('   </object>')
            lines.append('  </objectgroup>')
        if tile.animation:
            lines.append('  <animation>')
            for tid, ms in tile.animation:
                lines.append('   <frame tileid="%d" duration="%d"/>' % (tid, ms))
            lines.append('  </animation>')
        lines.append(' </tile>')
    lines.append('</tileset>')
    return "\n".join(lines) + "\n"
