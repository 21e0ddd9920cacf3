"""Items released by blocks and the coins of the map: item_coin_<n> (spin), item_diamond_<n>,
item_star_<n> (the shield star), item_mushroom, item_flower_<n>, item_balloon, item_bubble."""

import math

from artlib.canvas import capsule, ellipse, poly, rect, star
from artlib.colour import OUTLINE, WHITE, Ramp
from artlib.kit import blush, canvas, eye, sparkle

GOLD = Ramp("#ffd23f", "#e0902a", "#fff6b8")


def coin(frame):
    img, p = canvas(32, 32)
    w = (11, 8, 3, 8)[frame]
    p.shape(ellipse(16, 16, w, 12), GOLD, depth=2 if w > 4 else 1)
    if w > 4:
        p.shape(ellipse(16, 16, w - 4, 8), "#f5b82e", outline=False, depth=1, glint=0)
        p.fill(rect(15, 10, 2 if w > 9 else 1, 12), "#fff6b8")
    return img


def diamond(frame):
    img, p = canvas(32, 32)
    p.shape(poly([(6, 12), (11, 5), (21, 5), (26, 12), (16, 28)]), Ramp("#4ff0ff", "#1f8fe0", "#d6ffff"), depth=3)
    p.fill(poly([(6, 12), (26, 12), (16, 28)]).where(lambda x, y: x < 16), (31, 143, 224, 120))
    p.fill(capsule(9, 11, 23, 11, 0.5), "#d6ffff")
    if frame % 2:
        sparkle(p, 24, 6, 3.5)
    else:
        sparkle(p, 10, 20, 2.5)
    return img


def star_item(frame):
    img, p = canvas(32, 32)
    r = 14 if frame % 2 == 0 else 13
    p.shape(star(16, 17, r, r * 0.48), Ramp("#ffe14d", "#ff9f1c", "#fffbd0"), depth=2)
    eye(p, 13, 16, 1.8, (0, 0))
    eye(p, 19, 16, 1.8, (0, 0))
    blush(p, 10, 20, 1.0)
    blush(p, 22, 20, 1.0)
    return img


def mushroom():
    img, p = canvas(32, 32)
    p.shape(rect(9, 17, 14, 13, 5), "#fff0d6")
    eye(p, 13, 22, 1.8, (0, 0))
    eye(p, 19, 22, 1.8, (0, 0))
    cap = ellipse(16, 15, 15, 12).where(lambda x, y: y < 19)
    p.shape(cap, "#ff4d5e", depth=2)
    for x, y, r in ((9, 10, 2.8), (20, 7, 3.2), (26, 14, 2.2), (15, 15, 2.0)):
        p.shape(ellipse(x, y, r), WHITE, outline=False, depth=1)
    return img


def flower(frame):
    img, p = canvas(32, 32)
    p.shape(capsule(16, 18, 16, 30, 1.8), "#3cba54", depth=1)
    p.shape(ellipse(10, 26, 5, 2.5), "#4fd866", depth=1)
    p.shape(ellipse(22, 26, 5, 2.5), "#4fd866", depth=1)
    turn = frame * 22.5
    for i in range(8):
        a = math.radians(turn + i * 45)
        p.shape(ellipse(16 + math.cos(a) * 8, 12 + math.sin(a) * 8, 4.2), "#ff8a1f" if i % 2 else "#ffb43f", depth=1)
    p.shape(ellipse(16, 12, 6), "#ffe14d", depth=1)
    eye(p, 14, 12, 1.4, (0, 0))
    eye(p, 18, 12, 1.4, (0, 0))
    return img


def balloon():
    """The balloon sits in the upper part; the hero hangs on the string at the lower left."""
    img, p = canvas(48, 96)
    p.fill(capsule(24, 52, 18, 70, 0.6), OUTLINE)
    p.fill(capsule(18, 70, 10, 94, 0.6), OUTLINE)
    p.shape(poly([(20, 50), (28, 50), (24, 56)]), "#d9304a", depth=1)
    p.shape(ellipse(24, 27, 20, 24), Ramp("#ff4d6d", "#c72a4e", "#ffb0c0"), depth=4)
    p.fill(ellipse(15, 17, 4, 7), (255, 255, 255, 170))
    p.fill(ellipse(24, 27, 20, 24).where(lambda x, y: 22 <= x < 26), (255, 220, 90, 255))
    return img


def bubble(big=True):
    img, p = canvas(16, 16)
    r = 6.5 if big else 4
    p.fill(ellipse(8, 8, r), (170, 225, 255, 90))
    rim = ellipse(8, 8, r).minus(ellipse(8, 8, r - 1.2))
    p.fill(rim, (230, 250, 255, 230))
    p.fill(ellipse(6, 6, 1.6), WHITE)
    return img


def build(sheet):
    sheet.frames("item_coin", [coin(i) for i in range(4)])
    sheet.frames("item_diamond", [diamond(i) for i in range(2)])
    sheet.frames("item_star", [star_item(i) for i in range(2)])
    sheet.add("item_mushroom", mushroom())
    sheet.frames("item_flower", [flower(i) for i in range(2)])
    sheet.new_row()
    sheet.add("item_balloon", balloon())
    sheet.add("item_bubble", bubble())
    sheet.add("item_bubble_small", bubble(False))
