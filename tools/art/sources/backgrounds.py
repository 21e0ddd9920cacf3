"""Parallax backgrounds (1024 x 448 px: the view is 448 px high and about 774 px wide at 32 px a
unit, so one picture covers it), loading pictures (776 x 448) and menu world pages (800 x 448).

<place>_far.png is the first layer (opaque sky and distant shapes), <place>_near.png the second
(hills, trees, columns; transparent above). Every shape is built from waves whose periods divide
the width, and objects that cross an edge are drawn again on the other side, so the pictures repeat
sideways without a seam."""

import itertools
import math

from artlib.canvas import Image, Mask, Painter, capsule, ellipse, poly, rect, star
from artlib.colour import OUTLINE, WHITE, Ramp, light, mix, rgb, shade, with_alpha

from sources.palettes import THEMES

W, H = 1024, 448
BAYER = (0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5)


class Rand:
    """Small fixed-seed generator, so every run places the same clouds and trees."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        self.s ^= (self.s << 13) & 0xFFFFFFFF
        self.s ^= self.s >> 17
        self.s ^= (self.s << 5) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def range(self, a, b):
        return a + (b - a) * self.next()


def gradient(img, stops, y0=0, y1=None):
    """Vertical gradient through colour stops, dithered in 4-pixel patterns."""
    y1 = img.h if y1 is None else y1
    stops = [rgb(s) for s in stops]
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1) * (len(stops) - 1)
        i = min(int(t), len(stops) - 2)
        f = t - i
        steps = 4
        k = min(int(f * steps), steps - 1)
        a = mix(stops[i], stops[i + 1], k / steps)
        b = mix(stops[i], stops[i + 1], (k + 1) / steps)
        frac = f * steps - k
        pattern = b"".join(bytes(b if frac * 16 > BAYER[(y % 4) * 4 + x] + 0.5 else a) for x in range(4))
        start = y * img.w * 4
        img.px[start:start + img.w * 4] = (pattern * (img.w // 4 + 1))[:img.w * 4]


def heights(base, waves, w=W):
    """Tileable height line: base + sum of amp * sin(2 pi k x / w + phase) for whole numbers k."""
    return [base + sum(a * math.sin(2 * math.pi * k * x / w + ph) for a, k, ph in waves) for x in range(w)]


def fill_below(img, hs, colour, rim=None, rim_w=3, outline=True, bottom=None):
    """Fills everything below the height line: outline pixel, a light rim, then the colour."""
    body = rgb(colour)
    rim = rgb(rim) if rim is not None else light(body, 0.25)
    bottom = img.h if bottom is None else bottom
    top = max(0, int(min(hs)) - 1)
    ih = [int(round(h)) for h in hs]
    for y in range(top, bottom):
        cls = [0 if y < h else (1 if outline and y == h else (2 if y - h <= rim_w else 3)) for h in ih]
        x = 0
        for k, grp in itertools.groupby(cls):
            n = len(list(grp))
            if k:
                img.hspan(y, x, x + n, OUTLINE if k == 1 else (rim if k == 2 else body))
            x += n


def wrap(draw, x, w=W, margin=200):
    """Draws a shape at x and, if it may cross a side, again one picture-width away."""
    draw(x)
    if x < margin:
        draw(x + w)
    if x > w - margin:
        draw(x - w)


def cloud(p, x, y, s, colour, shadow=None):
    """One puffy cloud: a single outlined silhouette of overlapping puffs, flat underneath."""
    c = Ramp(colour, shadow or shade(colour, 0.15), "#ffffff")
    puffs = [ellipse(x + dx * s, y + dy * s, r * s, r * s * 0.85)
             for dx, dy, r in ((-1.0, 0.2, 0.55), (-0.4, -0.25, 0.7), (0.3, -0.15, 0.65), (0.9, 0.2, 0.5), (0.0, 0.3, 0.6))]
    base = y + 0.45 * s
    p.shape(Mask.union_all(puffs).where(lambda px, py: py < base), c, depth=max(2, int(s * 0.12)))


def clouds(p, pal, rnd, n, y0, y1, s0, s1, colour=None):
    for _ in range(n):
        x, y, s = rnd.range(0, W), rnd.range(y0, y1), rnd.range(s0, s1)
        wrap(lambda xx: cloud(p, xx, y, s, colour or pal["cloud"]), x)


def tree(p, x, ground_y, size, pal, kind):
    leaf, trunk = Ramp(pal["leaf"]), Ramp(pal["trunk"])
    if kind == "round":
        p.shape(rect(x - size * 0.12, ground_y - size * 1.1, size * 0.24, size * 1.2, 2), trunk, depth=2)
        for dx, dy, r in ((0, -1.35, 0.55), (-0.35, -1.05, 0.45), (0.35, -1.05, 0.45)):
            p.shape(ellipse(x + dx * size, ground_y + dy * size, r * size), leaf, depth=4)
    elif kind == "pine":
        p.shape(rect(x - size * 0.1, ground_y - size * 0.5, size * 0.2, size * 0.6, 1), trunk, depth=1)
        for k in range(3):
            y = ground_y - size * (0.45 + k * 0.42)
            w = size * (0.55 - k * 0.13)
            p.shape(poly([(x, y - size * 0.5), (x + w, y), (x - w, y)]), leaf, depth=3)
            p.fill(poly([(x, y - size * 0.5), (x + w * 0.35, y - size * 0.32), (x - w * 0.35, y - size * 0.32)]), WHITE)
    elif kind == "cactus":
        g = Ramp("#4fc36b")
        p.shape(rect(x - size * 0.12, ground_y - size, size * 0.24, size, size * 0.12), g, depth=3)
        p.shape(capsule(x - size * 0.1, ground_y - size * 0.5, x - size * 0.35, ground_y - size * 0.8, size * 0.08), g, depth=2)
        p.shape(capsule(x + size * 0.1, ground_y - size * 0.4, x + size * 0.32, ground_y - size * 0.7, size * 0.08), g, depth=2)
    elif kind == "palm":
        p.shape(capsule(x, ground_y, x + size * 0.15, ground_y - size * 1.2, size * 0.08), trunk, depth=2)
        cx, cy = x + size * 0.15, ground_y - size * 1.2
        for a in (-160, -125, -90, -55, -20, 200):
            p.shape(frond(cx, cy, math.radians(a), size * 0.62, size * 0.13), leaf, depth=2)


def frond(cx, cy, angle, length, width):
    """A palm leaf: widest in the middle, drooping towards its tip."""
    tip = (cx + math.cos(angle) * length, cy + math.sin(angle) * length * 0.55 + length * 0.45)
    mid = (cx + math.cos(angle) * length * 0.5, cy + math.sin(angle) * length * 0.4 + length * 0.08)
    nx, ny = -(tip[1] - cy), tip[0] - cx
    n = math.hypot(nx, ny) or 1.0
    nx, ny = nx / n * width, ny / n * width
    return poly([(cx, cy), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)])


# --- far layers ----------------------------------------------------------------------------------

def far_world1(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], pal["sky_bottom"]])
    p.shape(ellipse(820, 80, 38), Ramp("#fff6b0", "#ffd23f", "#ffffff"), depth=4)
    clouds(p, pal, rnd, 7, 40, 170, 26, 46)
    fill_below(img, heights(250, [(30, 3, 0.3), (18, 7, 1.1), (8, 13, 2.0)]), pal["far"])
    fill_below(img, heights(320, [(20, 4, 1.7), (12, 9, 0.4)]), pal["mid"])


def far_world2(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], pal["sky_bottom"]])
    p.shape(ellipse(300, 130, 60), Ramp("#fff0c0", "#ffd070", "#ffffff"), depth=4, outline=False)
    clouds(p, pal, rnd, 4, 40, 120, 20, 34)
    for x, w, h in ((150, 150, 120), (560, 120, 95), (860, 170, 135)):
        def pyramid(xx, w=w, h=h):
            p.shape(poly([(xx - w, 330), (xx, 330 - h), (xx + w, 330)]), pal["far"], depth=0, glint=0)
            p.fill(poly([(xx, 330 - h), (xx + w, 330), (xx + w * 0.25, 330)]), shade(pal["far"], 0.2))
        wrap(pyramid, x)
    fill_below(img, heights(330, [(14, 3, 0.9), (9, 6, 2.3)]), pal["mid"])


def far_world3(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], pal["sky_bottom"]])
    clouds(p, pal, rnd, 5, 40, 140, 24, 40)
    hs = heights(230, [(45, 4, 0.5), (25, 9, 1.9), (10, 17, 0.2)])
    fill_below(img, hs, pal["far"])
    snow = [h for h in hs]
    for y in range(int(min(hs)), 300):
        for x in range(W):
            if snow[x] <= y < snow[x] + 14 + 6 * math.sin(x / 9.0) and hs[x] < 235:
                img.set(x, y, WHITE)
    fill_below(img, heights(330, [(16, 5, 2.2), (10, 11, 0.7)]), pal["mid"])
    for i in range(14):
        x = (i * 73 + 20) % W
        wrap(lambda xx: tree(p, xx, 352, 40, dict(pal, leaf="#2e8a6a"), "pine"), x)


def far_world4(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], "#8a3a6a", pal["sky_bottom"]])
    for _ in range(40):
        x, y = rnd.range(0, W), rnd.range(10, 150)
        img.set(int(x), int(y), (255, 220, 200, 255))
    def volcano(xx):
        p.shape(poly([(xx - 260, 340), (xx - 50, 140), (xx + 50, 140), (xx + 260, 340)]), pal["far"], depth=0, glint=0)
        p.fill(poly([(xx - 48, 142), (xx + 48, 142), (xx + 30, 160), (xx - 30, 160)]), "#ff7b29")
        for k in range(4):
            p.fill(capsule(xx - 30 + k * 20, 150, xx - 60 + k * 35, 220 + k * 18, 2), "#ff8a2a")
        for k, (dx, dy, r) in enumerate(((0, 110, 26), (30, 80, 32), (-10, 45, 38))):
            p.shape(ellipse(xx + dx, dy, r), (90, 60, 90, 220), outline=False, depth=3)
    wrap(volcano, 520, margin=300)
    fill_below(img, heights(330, [(18, 4, 0.3), (10, 10, 1.2)]), pal["mid"])


def far_castle(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], pal["sky_bottom"]])
    for _ in range(70):
        x, y = int(rnd.range(0, W)), int(rnd.range(5, 260))
        img.set(x, y, (255, 255, 230, 255))
        if rnd.next() < 0.2:
            p.fill(star(x, y, 3, 1, 4), (255, 255, 230, 255))
    p.shape(ellipse(180, 90, 34), Ramp("#fff6d8", "#e0d4a8", "#ffffff"), depth=4)
    p.fill(ellipse(168, 82, 6), "#e8dcb4")
    for x, w, h in ((100, 70, 220), (330, 90, 260), (620, 60, 200), (850, 110, 280)):
        def tower(xx, w=w, h=h):
            col = pal["far"]
            p.fill(rect(xx - w / 2, H - h, w, h), col)
            for k in range(int(w // 20)):
                p.fill(rect(xx - w / 2 + k * 20, H - h - 12, 12, 12), col)
            p.fill(poly([(xx - w / 2 - 8, H - h - 12), (xx, H - h - 70), (xx + w / 2 + 8, H - h - 12)]), shade(col, 0.2))
            for k in range(3):
                p.fill(rect(xx - 6, H - h + 30 + k * 60, 12, 20, 6), "#ffd23f")
        wrap(tower, x)
    fill_below(img, heights(380, [(6, 8, 0.0)]), pal["mid"], outline=False)


def far_underground(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], pal["sky_bottom"], pal["sky_top"]])
    floor = heights(360, [(18, 5, 0.4), (10, 12, 1.8)])
    top = heights(60, [(20, 6, 0.4), (14, 13, 1.5), (6, 29, 0.2)])
    for y in range(0, 140):
        cls = [y < h for h in top]
        x = 0
        for k, grp in itertools.groupby(cls):
            n = len(list(grp))
            if k:
                img.hspan(y, x, x + n, rgb(pal["far"]))
            x += n
    fill_below(img, floor, pal["far"])
    for k in range(16):
        x, s = int(rnd.range(0, W)), rnd.range(10, 22)
        c = mix([pal["flower"], pal["flower2"], pal["accent"]][k % 3], pal["sky_bottom"], 0.45)
        y = floor[x] + 4
        wrap(lambda xx, y=y, s=s, c=c: p.shape(poly([(xx - s * 0.45, y), (xx - s * 0.3, y - s * 1.4), (xx, y - s * 2.2),
                                                     (xx + s * 0.3, y - s * 1.4), (xx + s * 0.45, y)]), c, depth=2), x)


def far_water(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], pal["sky_bottom"]])
    for k in range(7):
        x0 = k * W / 7 + 40
        def ray(xx):
            p.fill(poly([(xx, 0), (xx + 40, 0), (xx - 60, H), (xx - 140, H)]), (255, 255, 255, 26))
        wrap(ray, x0)
    fill_below(img, heights(300, [(30, 3, 1.0), (14, 8, 0.2)]), pal["far"], outline=False)
    fill_below(img, heights(360, [(16, 5, 2.0), (8, 12, 0.9)]), pal["mid"])


def far_clouds(img, p, pal, rnd):
    gradient(img, [pal["sky_top"], "#d8d4ff", pal["sky_bottom"]])
    for _ in range(40):
        x, y = rnd.range(0, W), rnd.range(5, 200)
        p.fill(star(x, y, 3, 1.2, 4), (255, 255, 255, 200))
    clouds(p, pal, rnd, 6, 80, 200, 30, 50, "#ffffff")
    fill_below(img, heights(290, [(18, 6, 0.0), (10, 16, 1.0)]), "#f4f0ff", rim="#ffffff")
    fill_below(img, heights(350, [(14, 8, 1.3), (8, 19, 0.5)]), "#e6e0ff", rim="#ffffff")


# --- near layers ---------------------------------------------------------------------------------

def near_hills(img, p, pal, rnd, base, trees, kind, colour=None):
    hs = heights(base, [(26, 2, 0.8), (14, 5, 2.6), (6, 11, 0.1)])
    fill_below(img, hs, colour or pal["near"])
    for k in range(trees):
        x = int((k + 0.5) * W / trees + rnd.range(-30, 30)) % W
        size = rnd.range(38, 60)
        wrap(lambda xx, x=x, size=size: tree(p, xx, hs[x] + 6, size, pal, kind), x)


def near_world1(img, p, pal, rnd):
    near_hills(img, p, pal, rnd, 340, 8, "round")


def near_world2(img, p, pal, rnd):
    hs = heights(360, [(20, 2, 0.4), (10, 5, 1.9)])
    fill_below(img, hs, pal["near"])
    for k in range(7):
        x = int((k + 0.5) * W / 7) % W
        wrap(lambda xx, x=x, k=k: tree(p, xx, hs[x] + 6, 50 + (k % 3) * 8, pal, "cactus" if k % 2 else "palm"), x)


def near_world3(img, p, pal, rnd):
    near_hills(img, p, pal, rnd, 350, 9, "pine", "#eef4ff")


def near_world4(img, p, pal, rnd):
    hs = heights(350, [(30, 3, 1.4), (12, 8, 0.3), (6, 19, 2.0)])
    fill_below(img, hs, pal["near"])
    for k in range(9):
        x = int((k + 0.3) * W / 9)
        wrap(lambda xx, x=x: p.fill(capsule(xx, hs[x] + 20, xx + 18, hs[x] + 60, 2), "#ff7b29"), x)
        wrap(lambda xx, x=x: p.shape(poly([(xx - 10, hs[x] + 4), (xx - 4, hs[x] - 30), (xx + 2, hs[x] - 8),
                                             (xx + 8, hs[x] - 40), (xx + 14, hs[x] + 4)]), pal["mid"], depth=2), x + 50)


def near_castle(img, p, pal, rnd):
    stone = Ramp(pal["near"])
    mortar = shade(pal["near"], 0.3)
    for k in range(4):
        x = k * 256 + 128
        def arcade(xx):
            p.shape(rect(xx - 128, 250, 256, 200, 0), stone, depth=0, glint=0, outline=False)
            for yy in range(262, 448, 24):
                off = 16 if (yy // 24) % 2 else 0
                for bx in range(int(xx - 128) + off, int(xx + 128), 32):
                    p.fill(rect(bx, yy, 1, 24), mortar)
                p.fill(rect(xx - 128, yy, 256, 1), mortar)
            p.shape(rect(xx - 60, 300, 120, 160, 60), "#241c3c", depth=0, glint=0)
            p.shape(rect(xx - 132, 236, 264, 18, 3), stone, depth=3)
            for b in range(8):
                p.shape(rect(xx - 128 + b * 32 + 4, 220, 22, 18, 2), stone, depth=2)
            p.shape(rect(xx - 12, 320, 24, 34, 12), "#ffd23f", depth=1)
            p.fill(rect(xx - 1, 320, 2, 34), OUTLINE)
            p.fill(rect(xx - 12, 336, 24, 2), OUTLINE)
            banner = pal.get("banner", pal["leaf"])
            for bx in (xx - 96, xx + 96):
                p.shape(poly([(bx - 16, 262), (bx + 16, 262), (bx + 16, 330), (bx, 318), (bx - 16, 330)]), banner, depth=2)
                p.shape(star(bx, 288, 8, 3.6), pal["accent"], depth=1)
        wrap(arcade, x)


def near_underground(img, p, pal, rnd):
    col = pal["near"]
    for k in range(12):
        x = k * W / 12 + rnd.range(0, 40)
        l = rnd.range(60, 140)
        wrap(lambda xx, l=l: p.shape(poly([(xx - 26, 0), (xx + 26, 0), (xx + 4, l), (xx, l + 14), (xx - 4, l)]), col, depth=4), x)
    for k in range(10):
        x = k * W / 10 + rnd.range(0, 50)
        l = rnd.range(50, 110)
        wrap(lambda xx, l=l: p.shape(poly([(xx - 30, H), (xx - 4, H - l), (xx, H - l - 12), (xx + 4, H - l), (xx + 30, H)]), col, depth=4), x)
    for k in range(8):
        x, y = rnd.range(0, W), rnd.range(300, 420)
        c = [pal["flower"], pal["flower2"], pal["accent"]][k % 3]
        wrap(lambda xx, y=y, c=c: p.shape(poly([(xx - 7, y + 12), (xx, y - 14), (xx + 7, y + 12)]), c, depth=2), x)


def near_water(img, p, pal, rnd):
    hs = heights(390, [(14, 3, 0.5), (6, 9, 2.1)])
    fill_below(img, hs, pal["near"])
    for k in range(14):
        x = int((k + 0.5) * W / 14)
        h = rnd.range(80, 180)
        colour = pal["leaf"] if k % 2 else pal["trunk"]
        def weed(xx, x=x, h=h, colour=colour):
            pts = [(xx + 10 * math.sin(t / 18.0), hs[x] - t) for t in range(0, int(h), 6)]
            strand = Mask.union_all([capsule(a[0], a[1], b[0], b[1], 5 - 2.5 * i / len(pts))
                                     for i, (a, b) in enumerate(zip(pts, pts[1:]))])
            p.shape(strand, colour, depth=2)
        wrap(weed, x)
    for k in range(6):
        x = int((k + 0.2) * W / 6)
        wrap(lambda xx, x=x, k=k: p.shape(ellipse(xx, hs[x] - 8, 26, 16).where(lambda px, py, x=x: py < hs[x] + 4),
                                          pal["flower"] if k % 2 else pal["flower2"], depth=3), x)
    for _ in range(24):
        x, y, r = rnd.range(0, W), rnd.range(20, 360), rnd.range(3, 8)
        wrap(lambda xx, y=y, r=r: p.fill(ellipse(xx, y, r).minus(ellipse(xx, y, r - 1.5)), (220, 245, 255, 200)), x)


def near_clouds(img, p, pal, rnd):
    for k in range(9):
        x = k * W / 9 + rnd.range(0, 30)
        wrap(lambda xx: cloud(p, xx, 420, rnd.range(50, 70), "#ffffff", "#d8dcf8"), x)
    def rainbow(xx):
        for i, c in enumerate(("#ff6f91", "#ffb43f", "#ffe14d", "#6fdc4f", "#5ab8ff", "#b68cff")):
            ring_mask = ellipse(xx, 360, 200 - i * 10).minus(ellipse(xx, 360, 190 - i * 10))
            p.fill(ring_mask.where(lambda x, y: y < 360), with_alpha(c, 170))
    wrap(rainbow, 700, margin=260)


FAR = {"world1": far_world1, "world2": far_world2, "world3": far_world3, "world4": far_world4,
       "castle": far_castle, "underground": far_underground, "water": far_water, "clouds": far_clouds}
NEAR = {"world1": near_world1, "world2": near_world2, "world3": near_world3, "world4": near_world4,
        "castle": near_castle, "underground": near_underground, "water": near_water, "clouds": near_clouds}


def layer(place, which):
    img = Image(W, H)
    p = Painter(img)
    pal = THEMES[place]
    seed = sum(ord(c) for c in place) * (7 if which == "far" else 13)
    (FAR if which == "far" else NEAR)[place](img, p, pal, Rand(seed))
    return img


def composite(place, w, layers=None):
    """Far and near layers cut to width w (menu pages, loading pictures)."""
    far, near = layers or (layer(place, "far"), layer(place, "near"))
    img = far.crop(0, 0, w, H)
    img.blit(near.crop(0, 0, w, H), 0, 0)
    return img
