"""Every enemy kind of the map vocabulary, drawn facing left (the unflipped facing of enemies), with
walk frames, the die picture, shells, shot frames and the projectiles.

Names: enemy_<kind>_walk_<n>, enemy_<kind>_die, enemy_<kind>_shell, enemy_<kind>_shot_<n>; the kind
is the map's name ("worm", "snail", "snowman", "ffish", "fblock", "sea_bomb", ...)."""

import math

from artlib.canvas import Painter, capsule, ellipse, poly, rect, ring, star
from artlib.colour import OUTLINE, WHITE, Ramp
from artlib.kit import blush, canvas, eye, smile

LEFT = (-1, 0)


def _legs(p, xs, y, colour, lift=(), length=4, r=1.8):
    for i, x in enumerate(xs):
        up = 2 if i in lift else 0
        p.shape(capsule(x, y - length - up, x, y - up, r), colour, depth=1, glint=0)


# --- walkers -------------------------------------------------------------------------------------

def worm(frame, dead=False):
    img, p = canvas(32, 32)
    if dead:
        p.shape(ellipse(16, 27, 14, 3.5), "#7bd34a")
        eye(p, 8, 26, 1.8, kind="x")
        return img
    hump = (0, 3, 0, -1)[frame % 4] if frame >= 0 else 0
    segs = [(25, 23 - max(hump, 0)), (18.5, 22 - hump), (12, 22 - max(hump, 0) * 0.5)]
    for i, (x, y) in enumerate(segs):
        p.shape(ellipse(x, y, 5.5, 5.5), "#7bd34a" if i % 2 else "#9ee35a")
        p.fill(rect(x - 1.5, y + 5, 3, 2), OUTLINE)
    p.shape(ellipse(8, 18, 7, 7), "#9ee35a")
    p.fill(capsule(5, 11, 3, 6, 0.7), OUTLINE)
    p.shape(ellipse(3, 5.5, 1.6), "#ff6f91", depth=0, glint=0)
    p.fill(capsule(10, 11, 12, 6, 0.7), OUTLINE)
    p.shape(ellipse(12.5, 5.5, 1.6), "#ff6f91", depth=0, glint=0)
    eye(p, 5, 17, 2.2, LEFT)
    eye(p, 10, 17, 2.2, LEFT)
    smile(p, 6, 21, 4)
    return img


def snail_shell(img=None, p=None, cx=16, cy=18, spin=0):
    if img is None:
        img, p = canvas(32, 32)
    p.shape(ellipse(cx, cy, 11, 10.5), "#ff9f43")
    for k in range(3):
        a = math.radians(spin + k * 120)
        p.fill(capsule(cx, cy, cx + math.cos(a) * 8, cy + math.sin(a) * 8, 0.8), "#c8641e")
    p.shape(ring(cx, cy, 6.5, 4), "#ffd166", outline=False, depth=1)
    p.shape(ellipse(cx, cy, 2.5), "#c8641e", outline=False)
    return img


def snail(frame):
    img, p = canvas(32, 32)
    stretch = (0, 2)[frame % 2]
    p.shape(rect(2 - stretch, 21, 27 + stretch, 9, 4), "#c7a6ff")
    p.fill(capsule(5 - stretch, 20, 3 - stretch, 11, 0.8), OUTLINE)
    p.fill(capsule(9 - stretch, 20, 9 - stretch, 11, 0.8), OUTLINE)
    p.shape(ellipse(3 - stretch, 10, 2.4), "#c7a6ff", depth=1)
    p.shape(ellipse(9 - stretch, 10, 2.4), "#c7a6ff", depth=1)
    p.img.set(2 - stretch, 10, OUTLINE)
    p.img.set(8 - stretch, 10, OUTLINE)
    snail_shell(img, p, 19, 16, spin=frame * 20)
    eye(p, 5 - stretch, 24, 1.8, LEFT)
    smile(p, 6 - stretch, 27, 3)
    return img


def turtle_shell():
    img, p = canvas(32, 32)
    p.shape(ellipse(16, 20, 14, 10).where(lambda x, y: y < 26), "#3cba54")
    p.shape(rect(2, 24, 28, 5, 2), "#ffe08a", depth=1)
    for x, y in ((10, 17), (16, 14), (22, 17), (16, 21)):
        p.shape(poly([(x - 3, y), (x, y - 3), (x + 3, y), (x, y + 3)]), "#6fe07a", outline=False, depth=1)
    return img


def turtle(frame):
    img, p = canvas(32, 40)
    step = frame % 2
    p.shape(ellipse(10, 36, 4, 3), "#ffd36b", depth=1)
    p.shape(ellipse(22, 36, 4, 3), "#ffd36b", depth=1)
    if step:
        p.shape(ellipse(16, 37, 4, 2.5), "#ffd36b", depth=1)
    p.shape(ellipse(7, 17, 6.5, 7), "#ffd36b")
    p.shape(rect(5, 20, 6, 12, 3), "#ffd36b")
    p.shape(ellipse(19, 27, 12, 9).where(lambda x, y: y < 33), "#3cba54")
    p.shape(rect(7, 31, 24, 4, 2), "#ffe08a", depth=1)
    for x, y in ((14, 25), (20, 22), (26, 25)):
        p.shape(poly([(x - 3, y), (x, y - 3), (x + 3, y), (x, y + 3)]), "#6fe07a", outline=False, depth=1)
    eye(p, 5, 15, 2.3, LEFT)
    smile(p, 4, 20, 3)
    return img


def hedgehog(frame, dead=False):
    img, p = canvas(32, 32)
    if dead:
        p.shape(ellipse(17, 27, 13, 4), "#8d5a3b")
        p.shape(ellipse(7, 27, 5, 3), "#f3c99b")
        eye(p, 6, 26, 1.6, kind="x")
        return img
    bob = frame % 2
    spikes = []
    for i in range(7):
        a = math.radians(200 + i * 24)
        spikes.append((17 + math.cos(a) * 16, 19 + bob + math.sin(a) * 15))
        a2 = math.radians(212 + i * 24)
        spikes.append((17 + math.cos(a2) * 10, 19 + bob + math.sin(a2) * 9))
    pts = [(6, 26 + bob)] + spikes + [(30, 26 + bob)]
    p.shape(poly(pts), "#8d5a3b")
    p.shape(ellipse(17, 23 + bob, 11, 6), "#a8714c", outline=False)
    p.shape(ellipse(8, 22 + bob, 6.5, 5.5), "#f3c99b")
    p.shape(ellipse(2.5, 22 + bob, 2, 1.8), "#3a2a30", outline=False, shade=False)
    eye(p, 7, 20 + bob, 1.9, LEFT)
    blush(p, 10, 24 + bob, 1.2)
    _legs(p, (10, 22), 31, "#5e3a25", lift=(bob,), length=3)
    return img


def crab(frame, dead=False):
    img, p = canvas(40, 32)
    up = (0, 3)[frame % 2] if not dead else -2
    for x, d in ((9, -1), (31, 1)):
        p.shape(capsule(x + d * 2, 22, x + d * 5, 12 - up, 2), "#ff5e57", depth=1)
        claw = ellipse(x + d * 6, 8 - up, 5, 4.5).minus(poly([(x + d * 6, 8 - up), (x + d * 12, 2 - up), (x + d * 12, 8 - up)]))
        p.shape(claw, "#ff5e57")
    for i, x in enumerate((10, 14, 26, 30)):
        dx = (i % 2) * 2 - 1 if frame % 2 else 1 - (i % 2) * 2
        p.shape(capsule(x, 24, x + dx * 2, 30, 1.5), "#e0443f", depth=1, glint=0)
    p.shape(ellipse(20, 21, 13, 7.5), "#ff6b5e")
    if dead:
        eye(p, 15, 19, 2, kind="x")
        eye(p, 25, 19, 2, kind="x")
        return img
    for x in (15, 25):
        p.shape(capsule(x, 15, x, 10, 1.2), "#ff6b5e", depth=0, glint=0)
        eye(p, x, 9, 2.4, LEFT)
    smile(p, 20, 22, 5)
    return img


def frog(frame, jump=False, dead=False):
    img, p = canvas(32, 32)
    body, belly = "#4cd964", "#c8f7a6"
    if dead:
        p.shape(ellipse(16, 27, 14, 4), body)
        eye(p, 10, 24, 2, kind="x")
        eye(p, 20, 24, 2, kind="x")
        return img
    if jump:
        ext = frame % 2
        p.shape(capsule(20, 20, 28 + ext * 2, 29 - ext * 2, 2.5), body, depth=1)
        p.shape(capsule(16, 20, 24 + ext * 2, 30 - ext, 2.5), body, depth=1)
        p.shape(ellipse(14, 16, 10, 8), body)
        p.shape(ellipse(12, 19, 6, 4), belly, outline=False)
        p.shape(capsule(8, 20, 2, 26 - ext * 3, 2), body, depth=1)
        for x in (9, 17):
            p.shape(ellipse(x, 8, 3.8), body)
            eye(p, x, 8, 2.5, (-1, -0.5))
        smile(p, 10, 17, 6, open_mouth=True)
        return img
    puff = frame % 2
    p.shape(ellipse(25, 28, 5, 3.5), body, depth=1)
    p.shape(ellipse(16, 22, 12, 8 + puff * 0.5), body)
    p.shape(ellipse(12, 25 + puff, 6 + puff * 2, 4 + puff), belly, outline=puff == 1)
    p.shape(ellipse(8, 29, 4, 2.5), body, depth=1)
    for x in (9, 19):
        p.shape(ellipse(x, 13, 4.5), body)
        eye(p, x, 13, 3, LEFT)
    smile(p, 11, 21, 7)
    blush(p, 5, 21, 1.3)
    return img


def cactus(frame, dead=False):
    img, p = canvas(32, 64)
    green, dark = "#4fc36b", "#2e9a4c"
    wave = (0, 3)[frame % 2]
    if dead:
        p.shape(rect(8, 40, 16, 22, 7), green)
        eye(p, 13, 47, 2, kind="x")
        eye(p, 20, 47, 2, kind="x")
        return img
    p.shape(capsule(8, 36, 2, 28 - wave, 3.5), green, depth=1)
    p.shape(capsule(24, 32, 30, 24 + wave, 3.5), green, depth=1)
    p.shape(rect(8, 12, 16, 52, 8), green)
    for x in (12, 16, 20):
        p.fill(capsule(x, 26, x, 60, 0.5), dark)
    for x, y in ((10, 30), (22, 38), (11, 50), (21, 56), (4, 26), (29, 23)):
        p.img.set(x, y, WHITE)
        p.img.set(x - 1, y, WHITE)
    p.shape(star(16, 9, 7, 3.5, 5, -90 + frame * 36), "#ff7eb6")
    p.shape(ellipse(16, 9, 2.2), "#ffe14d", outline=False)
    eye(p, 12, 20, 2.3, LEFT)
    eye(p, 19, 20, 2.3, LEFT)
    smile(p, 15, 25, 5)
    return img


# --- the snowman cannon and its ball -------------------------------------------------------------

def snowman(frame, shot=-1, dead=False):
    img, p = canvas(40, 56)
    snow = Ramp("#f4f8ff", "#b6c8ec", "#ffffff")
    if dead:
        p.shape(ellipse(20, 50, 17, 5), snow)
        p.shape(rect(10, 44, 20, 3), "#3a3a54", shade=False)
        p.shape(ellipse(16, 47, 3, 1.5), "#ff8a3d")
        return img
    bob = frame % 2 if shot < 0 else 0
    recoil = (0, 1, 3)[shot] if shot >= 0 else 0
    p.shape(ellipse(21, 43, 14, 12), snow)
    p.shape(ellipse(20, 24 + bob, 11, 10), snow)
    for y in (38, 44):
        p.shape(ellipse(20, y, 1.6), "#3a3a54", outline=False)
    # The cannon is held like a scarf-wrapped barrel pointing left.
    bx = 4 + recoil
    p.shape(rect(bx, 30 + bob, 18, 8, 3), "#5a6278")
    p.shape(rect(bx - 2, 29 + bob, 5, 10, 2), "#3e4558", depth=1)
    if shot == 2:
        p.shape(star(bx - 5, 34 + bob, 6, 3, 6), "#ffd23f")
    p.shape(rect(11, 6 + bob, 18, 9, 2), "#3a3a54")
    p.shape(rect(8, 14 + bob, 24, 3, 1), "#3a3a54", depth=1)
    p.fill(rect(12, 12 + bob, 16, 2), "#ff4d6d")
    eye(p, 15, 22 + bob, 2.2, LEFT, "angry" if shot >= 0 else "open")
    eye(p, 22, 22 + bob, 2.2, LEFT, "angry" if shot >= 0 else "open")
    p.shape(poly([(13, 26 + bob), (4, 28 + bob), (13, 29 + bob)]), "#ff8a3d", depth=1, glint=0)
    if shot < 0:
        smile(p, 20, 30 + bob, 5)
    else:
        p.fill(ellipse(20, 31 + bob, 2, 1.5), OUTLINE)
    p.shape(rect(12, 31 + bob, 18, 4, 2), "#ff4d6d", depth=1)
    p.shape(rect(24, 33 + bob, 4, 9, 2), "#ff4d6d", depth=1)
    return img


def cannon_ball():
    img, p = canvas(24, 24)
    p.shape(ellipse(12, 12, 10), "#4a4f66", depth=3)
    p.fill(ellipse(8, 8, 2.5, 2), "#9aa3c2")
    p.fill(capsule(5, 14, 9, 18, 0.6), "#2c3044")
    return img


def stone():
    img, p = canvas(20, 20)
    p.shape(poly([(3, 8), (8, 2), (15, 3), (18, 10), (15, 17), (6, 18), (2, 13)]), "#a89a8c", depth=3)
    p.fill(capsule(7, 7, 10, 6, 0.6), "#e3d8c8")
    p.fill(capsule(11, 12, 14, 14, 0.5), "#6f6257")
    return img


# --- flyers and shuttles -------------------------------------------------------------------------

def bird(frame, colour="#4fa3ff", belly="#fff1c1", dead=False, holding=False):
    img, p = canvas(40, 32)
    wing = (-6, 0, 6)[frame % 3] if not dead else 0
    p.shape(poly([(30, 14), (39, 9), (38, 18)]), colour, depth=1)
    p.shape(ellipse(20, 17, 12, 9), colour)
    p.shape(ellipse(17, 21, 7, 4.5), belly, outline=False)
    p.shape(poly([(22, 15), (34, 9 + wing * 2), (30, 18)]), Ramp(colour).dark, depth=1)
    p.shape(poly([(8, 15), (1, 18), (8, 20)]), "#ffb020", depth=1, glint=0)
    if holding:
        p.fill(capsule(17, 25, 17, 28, 1.0), "#ffb020")
        img.blit(stone(), 8, 12)
    if dead:
        eye(p, 12, 13, 2.4, kind="x")
    else:
        eye(p, 12, 13, 2.6, LEFT)
    p.shape(capsule(18, 25, 16, 30, 1.0), "#ffb020", depth=0, glint=0, outline=False)
    p.shape(capsule(23, 25, 23, 30, 1.0), "#ffb020", depth=0, glint=0, outline=False)
    return img


def bee(frame, dead=False):
    img, p = canvas(32, 32)
    flap = frame % 2
    for dx in (0, 6):
        p.shape(ellipse(16 + dx, 8 + flap * 3, 5, 6 - flap * 2), (220, 240, 255, 200), depth=1)
    body = ellipse(17, 19, 11, 8)
    p.shape(body, "#ffd23f")
    for x in (14, 20):
        p.fill(body.where(lambda px, py, x=x: x <= px < x + 3), OUTLINE)
    p.shape(poly([(27, 19), (31, 21), (27, 23)]), "#3a2a30", depth=0, glint=0)
    p.fill(capsule(8, 12, 6, 5, 0.6), OUTLINE)
    p.fill(capsule(12, 12, 12, 5, 0.6), OUTLINE)
    if dead:
        eye(p, 10, 18, 2, kind="x")
    else:
        eye(p, 10, 18, 2.6, LEFT)
        blush(p, 11, 23, 1.2)
    return img


def spider(frame, dead=False):
    img, p = canvas(32, 32)
    wig = (0, 2)[frame % 2]
    for i, (x, d) in enumerate(((9, -1), (11, -1), (21, 1), (23, 1))):
        w = wig if i % 2 else -wig
        p.shape(capsule(x, 18, x + d * 7, 12 + w, 1.3).union(capsule(x + d * 7, 12 + w, x + d * 9, 26 + w, 1.3)),
                "#5b3f8c", depth=0, glint=0)
    p.shape(ellipse(16, 18, 10, 9), "#7d5bc7")
    p.shape(ellipse(16, 12, 5, 3), "#a58cf0", outline=False)
    if dead:
        eye(p, 12, 19, 2.2, kind="x")
        eye(p, 20, 19, 2.2, kind="x")
    else:
        eye(p, 12, 19, 2.8, (0, 0.3))
        eye(p, 20, 19, 2.8, (0, 0.3))
        p.fill(rect(13, 24, 2, 3), WHITE)
        p.fill(rect(17, 24, 2, 3), WHITE)
    return img


def spider_web():
    img, p = canvas(8, 32)
    p.fill(rect(3, 0, 2, 32), (240, 240, 255, 230))
    p.fill(rect(3, 0, 1, 32), (255, 255, 255, 255))
    return img


def fireball(frame):
    """Drawn with the flames trailing below: the picture as shown while the fireball rises."""
    img, p = canvas(24, 32)
    f = frame % 3
    p.shape(poly([(4, 20), (7 + f, 6), (11, 12), (13, 1 + f), (16, 11), (19 - f, 5), (20, 20)]), "#ff7b29", depth=1)
    p.shape(ellipse(12, 20, 9, 9), "#ff7b29")
    p.shape(ellipse(12, 21, 6, 6.5), "#ffc93c", outline=False, depth=1)
    p.shape(ellipse(12, 23, 3, 3), "#fff6b0", outline=False, shade=False)
    flipped = img.flipped_v()
    p = Painter(flipped)
    eye(p, 9, 12, 1.8, (0, -0.5), "angry")
    eye(p, 15, 12, 1.8, (0, -0.5), "angry")
    return flipped


def chain_ball(frame):
    img, p = canvas(16, 16)
    r = 6 + frame % 2 * 0.6
    p.shape(ellipse(8, 8, r, r), "#ff8a2a", depth=1)
    p.shape(ellipse(8, 8, r - 2.5, r - 2.5), "#ffd84a", outline=False, depth=1)
    p.fill(ellipse(7, 7, 1.5), "#fff7c8")
    return img


def chain_pivot():
    img, p = canvas(32, 32)
    p.shape(rect(1, 1, 30, 30, 4), "#8e96b8", depth=3)
    for x, y in ((6, 6), (25, 6), (6, 25), (25, 25)):
        p.shape(ellipse(x, y, 2), "#cdd3ea", depth=1)
    p.shape(ellipse(16, 16, 7), "#5a6180")
    p.shape(ellipse(16, 16, 3.5), "#ff8a2a", outline=False)
    return img


def chain(balls):
    """A whole fire chain: the pivot block at the bottom, fire balls upwards (pivot at the block)."""
    h = 32 + balls * 16
    img = canvas(32, h)[0]
    img.blit(chain_pivot(), 0, h - 32)
    for i in range(balls):
        img.blit(chain_ball(i), 8, h - 32 - (i + 1) * 16 + 8)
    return img


def saw(frame):
    img, p = canvas(64, 64)
    teeth = []
    for i in range(24):
        a = math.radians(i * 15 + frame * 7.5)
        r = 31 if i % 2 == 0 else 25
        teeth.append((32 + math.cos(a) * r, 32 + math.sin(a) * r))
    p.shape(poly(teeth), "#c9d2e6", depth=3)
    p.shape(ring(32, 32, 22, 18), "#8f9bb8", outline=False, depth=1)
    p.shape(ellipse(32, 32, 10), "#ff5252", depth=2)
    p.shape(ellipse(32, 32, 4), "#5a6180")
    for i in range(3):
        a = math.radians(i * 120 + frame * 30)
        p.fill(ellipse(32 + math.cos(a) * 14, 32 + math.sin(a) * 14, 1.8), "#5a6180")
    return img


def ffish(frame, dead=False):
    img, p = canvas(32, 32)
    fin = frame % 2
    p.shape(poly([(22, 16), (31, 8 + fin * 3), (29, 16), (31, 24 - fin * 3)]), "#ff5a7a", depth=1)
    p.shape(ellipse(14, 16, 11, 8), "#ff7a94")
    p.shape(ellipse(12, 20, 7, 3.5), "#ffd0d8", outline=False)
    p.shape(poly([(12, 12), (22, 2 + fin * 5), (20, 13)]), "#ffe066", depth=1)
    if dead:
        eye(p, 8, 14, 2.2, kind="x")
    else:
        eye(p, 8, 14, 2.8, LEFT)
        smile(p, 5, 19, 3, open_mouth=True)
    return img


def fblock(landed):
    img, p = canvas(64, 64)
    p.shape(rect(2, 2, 60, 60, 6), "#8e9ab5", depth=4)
    for x, y in ((8, 8), (55, 8), (8, 55), (55, 55)):
        p.shape(ellipse(x, y, 3), "#c5cde0", depth=1)
    spikes = "#d7dcea"
    for i in range(5):
        x = 8 + i * 12
        p.shape(poly([(x - 4, 62), (x, 63.5), (x + 4, 62)]), spikes, outline=False)
    if landed:
        for x in (22, 42):
            p.fill(capsule(x - 6, 26, x + 6, 26, 1.5), OUTLINE)
        p.fill(capsule(24, 44, 40, 44, 1.5), OUTLINE)
    else:
        for x, d in ((22, 1), (42, -1)):
            p.shape(ellipse(x, 28, 7, 6), WHITE, shade=False)
            p.fill(ellipse(x - d, 29, 3.5), OUTLINE)
            p.fill(capsule(x - 9 * d, 17, x + 7 * d, 22, 2), OUTLINE)
        p.shape(rect(20, 40, 24, 10, 2), WHITE, shade=False)
        for x in (26, 32, 38):
            p.fill(rect(x, 40, 1, 10), OUTLINE)
    return img


def sea_bomb(frame):
    img, p = canvas(40, 40)
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 18 if i % 2 == 0 else 12.5
        pts.append((20 + math.cos(a) * r, 20 + math.sin(a) * r))
    p.shape(poly(pts), "#5b6b8f", depth=2)
    p.shape(ellipse(20, 20, 12), "#44507a", depth=3)
    p.fill(ellipse(15, 15, 3, 2), "#8c9ac2")
    lamp = "#ff3b3b" if frame % 2 else "#ffd23f"
    p.shape(ellipse(20, 20, 4), lamp, depth=1)
    return img


def explosion(frame):
    img, p = canvas(40, 40)
    r = (9, 15, 18)[frame]
    p.shape(star(20, 20, r + 2, r * 0.6, 9, frame * 15), "#ff8a2a" if frame < 2 else (255, 200, 90, 180))
    p.shape(star(20, 20, r * 0.7, r * 0.4, 9, 20 + frame * 15), "#ffe14d", outline=False)
    if frame == 2:
        for a in range(0, 360, 60):
            x, y = 20 + math.cos(math.radians(a)) * 16, 20 + math.sin(math.radians(a)) * 16
            p.shape(ellipse(x, y, 3), (220, 220, 230, 200), outline=False)
    return img


def sea_fish(frame, dead=False):
    img, p = canvas(40, 32)
    tail = frame % 2
    p.shape(poly([(28, 16), (39, 7 + tail * 3), (36, 16), (39, 25 - tail * 3)]), "#2ec4b6", depth=1)
    p.shape(ellipse(18, 16, 14, 10), "#3ddcca")
    for x in (20, 26):
        p.fill(ellipse(18, 16, 14, 10).where(lambda px, py, x=x: x <= px < x + 2), "#ffe066")
    p.shape(poly([(14, 7), (22, 1 + tail), (24, 8)]), "#2ec4b6", depth=1)
    p.shape(ellipse(16, 21, 5, 3), "#2ec4b6", depth=1)
    if dead:
        eye(p, 10, 13, 2.4, kind="x")
    else:
        eye(p, 10, 13, 3.2, LEFT)
        smile(p, 6, 20, 3)
    return img


def octopus(kind):
    img, p = canvas(40, 48)
    col = "#ff7fbf"
    if kind == "jump":
        for i in range(5):
            x = 9 + i * 5.5
            p.shape(capsule(x, 30, x + (i - 2) * 1.2, 46, 2.2), col, depth=1)
        p.shape(ellipse(20, 18, 13, 15), col)
    else:
        for i in range(5):
            x = 8 + i * 6
            a = (i - 2) * 0.5
            p.shape(capsule(x, 30, x + math.sin(a) * 12, 38 - abs(i - 2) * 3, 2.4), col, depth=1)
        p.shape(ellipse(20, 20, 14, 13), col)
    p.fill(ellipse(14, 10, 3, 2), "#ffc1e0")
    p.fill(ellipse(25, 11, 2), "#ffc1e0")
    if kind == "die":
        eye(p, 15, 20, 2.5, kind="x")
        eye(p, 25, 20, 2.5, kind="x")
    else:
        eye(p, 15, 20, 3.2, (0, -0.5) if kind == "jump" else (0, 0.5))
        eye(p, 25, 20, 3.2, (0, -0.5) if kind == "jump" else (0, 0.5))
        p.shape(ellipse(20, 27, 2.2, 2.6), "#c2407f", shade=False)
    return img


def ghost(frame, dead=False):
    img, p = canvas(40, 40)
    w = frame % 2
    pts = [(5, 20)]
    for i in range(6):
        x = 5 + i * 6
        pts += [(x + 3, 36 - ((i + w) % 2) * 3), (x + 6, 32)]
    pts += [(35, 20)]
    body = ellipse(20, 18, 15, 15).union(poly(pts))
    p.shape(body, Ramp((235, 240, 255, 255), (176, 186, 230, 255), (255, 255, 255, 255)), depth=3)
    p.shape(capsule(6, 22, 1, 18 - w * 3, 2.5), (235, 240, 255, 255), depth=1)
    if dead:
        eye(p, 14, 17, 2.6, kind="x")
        eye(p, 23, 17, 2.6, kind="x")
    else:
        eye(p, 14, 17, 3.2, LEFT)
        eye(p, 23, 17, 3.2, LEFT)
        smile(p, 17, 24, 5, open_mouth=True)
        blush(p, 10, 22, 1.4)
        blush(p, 28, 22, 1.4)
    return img


def build(sheet):
    def row(base, images):
        sheet.frames(base, images)

    row("enemy_worm_walk", [worm(i) for i in range(4)])
    sheet.add("enemy_worm_die", worm(0, dead=True))
    sheet.new_row()
    row("enemy_snail_walk", [snail(i) for i in range(2)])
    sheet.add("enemy_snail_shell", snail_shell())
    sheet.add("enemy_snail_die", snail_shell())
    row("enemy_turtle_walk", [turtle(i) for i in range(2)])
    sheet.add("enemy_turtle_shell", turtle_shell())
    sheet.add("enemy_turtle_die", turtle_shell())
    sheet.new_row()
    row("enemy_frog_walk", [frog(i) for i in range(2)])
    row("enemy_frog_jump", [frog(i, jump=True) for i in range(2)])
    sheet.add("enemy_frog_die", frog(0, dead=True))
    row("enemy_hedgehog_walk", [hedgehog(i) for i in range(2)])
    sheet.add("enemy_hedgehog_die", hedgehog(0, dead=True))
    row("enemy_crab_walk", [crab(i) for i in range(2)])
    sheet.add("enemy_crab_die", crab(0, dead=True))
    sheet.new_row()
    row("enemy_cactus_walk", [cactus(i) for i in range(2)])
    sheet.add("enemy_cactus_die", cactus(0, dead=True))
    row("enemy_snowman_walk", [snowman(i) for i in range(2)])
    row("enemy_snowman_shot", [snowman(0, shot=i) for i in range(3)])
    sheet.add("enemy_snowman_die", snowman(0, dead=True))
    sheet.add("enemy_cannon_ball", cannon_ball())
    sheet.add("enemy_stone", stone())
    sheet.new_row()
    row("enemy_bird_walk", [bird(i) for i in range(3)])
    row("enemy_bird_shot", [bird(1, holding=True), bird(2)])
    sheet.add("enemy_bird_die", bird(1, dead=True))
    row("enemy_vbird_walk", [bird(i, "#ff8c42", "#fff4d6") for i in range(3)])
    sheet.add("enemy_vbird_die", bird(1, "#ff8c42", "#fff4d6", dead=True))
    sheet.new_row()
    row("enemy_bee_walk", [bee(i) for i in range(2)])
    sheet.add("enemy_bee_die", bee(0, dead=True))
    row("enemy_spider_walk", [spider(i) for i in range(2)])
    sheet.add("enemy_spider_die", spider(0, dead=True))
    sheet.add("enemy_spider_web", spider_web())
    row("enemy_fireball_walk", [fireball(i) for i in range(3)])
    row("enemy_ffish_walk", [ffish(i) for i in range(2)])
    sheet.add("enemy_ffish_die", ffish(0, dead=True))
    sheet.new_row()
    row("enemy_chain_ball", [chain_ball(i) for i in range(2)])
    sheet.add("enemy_chain_pivot", chain_pivot())
    sheet.add("enemy_chain", chain(4), (0.5, 16 / (32 + 64)))
    sheet.add("enemy_chain2", chain(7), (0.5, 16 / (32 + 112)))
    row("enemy_saw_walk", [saw(i) for i in range(2)])
    sheet.add("enemy_fblock_fall", fblock(False))
    sheet.add("enemy_fblock_landed", fblock(True))
    sheet.new_row()
    row("enemy_sea_bomb_walk", [sea_bomb(i) for i in range(2)])
    row("enemy_sea_bomb_die", [explosion(i) for i in range(3)])
    row("enemy_sea_fish_walk", [sea_fish(i) for i in range(2)])
    sheet.add("enemy_sea_fish_die", sea_fish(0, dead=True))
    sheet.add("enemy_octopus_sink", octopus("sink"))
    sheet.add("enemy_octopus_jump", octopus("jump"))
    sheet.add("enemy_octopus_die", octopus("die"))
    row("enemy_ghost_walk", [ghost(i) for i in range(2)])
    sheet.add("enemy_ghost_die", ghost(0, dead=True))
