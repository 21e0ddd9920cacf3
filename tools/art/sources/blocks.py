"""Blocks struck from below and blocks that crumble underfoot, 32 x 32 px (one tile).

block_bonus (with shine frames block_bonus_<n>), block_empty, block_hidden (the look the store
reveals), block_break_<type> / block_break_empty_<type> / block_break_piece_<type> for every
breakable look (index = the map's spriteType), block_crumble_<n> (frame 0 intact)."""

from artlib.canvas import capsule, ellipse, poly, rect
from artlib.colour import OUTLINE, WHITE, Ramp, with_alpha
from artlib.kit import canvas

# Breakable looks by spriteType: meadow brick, desert sandstone, ice brick, volcanic rock, castle stone.
BREAK_LOOKS = [
    dict(face="#e0733d", mortar="#8c3b22"),
    dict(face="#f2c46d", mortar="#b07d35"),
    dict(face="#9fdcff", mortar="#4d8fc4"),
    dict(face="#8c6b7a", mortar="#4b3345"),
    dict(face="#a3a9bd", mortar="#5d6379"),
]


def _rivets(p, colour):
    for x, y in ((5, 5), (26, 5), (5, 26), (26, 26)):
        p.shape(ellipse(x + 0.5, y + 0.5, 1.6), colour, depth=1, glint=0)


def _question(p, colour, shadow):
    for dx, dy, c in ((1, 1, shadow), (0, 0, colour)):
        q = capsule(12 + dx, 11 + dy, 16 + dx, 8 + dy, 2.2).union(capsule(16 + dx, 8 + dy, 20 + dx, 11 + dy, 2.2))
        q = q.union(capsule(20 + dx, 11 + dy, 16 + dx, 16 + dy, 2.2)).union(capsule(16 + dx, 16 + dy, 16 + dx, 18 + dy, 2.2))
        q = q.union(ellipse(16 + dx, 23.5 + dy, 2.3))
        p.fill(q, c)


def bonus(shine=-1):
    img, p = canvas(32, 32)
    p.shape(rect(1, 1, 30, 30, 3), Ramp("#ffc933", "#d98a1a", "#fff0a0"), depth=3)
    _rivets(p, "#d98a1a")
    _question(p, WHITE, "#b0641a")
    if shine >= 0:
        x = 4 + shine * 8
        band = rect(2, 2, 28, 28, 3).where(lambda px, py: 0 <= (px + py) - (x + 8) < 3)
        p.fill(band, (255, 255, 255, 150))
    return img


def empty():
    img, p = canvas(32, 32)
    p.shape(rect(1, 1, 30, 30, 3), "#b0764a", depth=3)
    _rivets(p, "#7a4a2e")
    p.shape(rect(9, 9, 14, 14, 2), "#986239", outline=False, depth=1)
    return img


def hidden():
    img, p = canvas(32, 32)
    p.fill(rect(1, 1, 30, 30, 3), (255, 240, 170, 110))
    edge = rect(1, 1, 30, 30, 3).minus(rect(3, 3, 26, 26, 2))
    p.fill(edge.where(lambda x, y: ((x + y) // 3) % 2 == 0), (255, 255, 255, 230))
    _question(p, (255, 255, 255, 200), (200, 140, 60, 140))
    return img


def brick(look, used=False):
    img, p = canvas(32, 32)
    mortar = look["mortar"]
    p.shape(rect(0, 0, 32, 32, 2), mortar, depth=1, glint=0)
    rows = [(1, 0), (9, 8), (17, 0), (25, 8)]
    for y, off in rows:
        for x in range(-16 + off, 32, 16):
            b = rect(max(x + 1, 1), y, min(x + 15, 31) - max(x + 1, 1), 7, 1)
            p.shape(b, look["face"], outline=False, depth=1)
    if used:
        p.fill(rect(0, 0, 32, 32), (60, 30, 60, 90))
        _rivets(p, mortar)
    return img


def piece(look):
    img, p = canvas(16, 16)
    p.shape(poly([(2, 3), (13, 1), (15, 11), (6, 14), (1, 9)]), look["face"], depth=2)
    p.fill(capsule(4, 8, 10, 7, 0.6), look["mortar"])
    return img


def crumble(frame):
    img, p = canvas(32, 32)
    ice = Ramp("#bfeaff", "#6fb6e6", "#ffffff")
    if frame < 3:
        p.shape(rect(1, 1, 30, 30, 4), ice, depth=3)
    else:
        for box in (rect(1, 4, 13, 27, 3), rect(17, 2, 14, 15, 3), rect(16, 19, 15, 12, 3)):
            p.shape(box, ice, depth=2)
    p.fill(capsule(6, 6, 12, 6, 0.7), WHITE)
    p.fill(capsule(6, 6, 6, 10, 0.7), WHITE)
    cracks = [[], [((16, 1), (14, 10)), ((14, 10), (19, 16))],
              [((16, 1), (14, 10)), ((14, 10), (19, 16)), ((19, 16), (13, 24)), ((19, 16), (30, 19))],
              []]
    for a, b in cracks[frame]:
        p.fill(capsule(a[0], a[1], b[0], b[1], 0.7), with_alpha(OUTLINE, 220))
    return img


def build(sheet):
    sheet.add("block_bonus", bonus())
    sheet.frames("block_bonus", [bonus(i) for i in range(4)])
    sheet.add("block_empty", empty())
    sheet.add("block_hidden", hidden())
    sheet.new_row()
    for i, look in enumerate(BREAK_LOOKS):
        sheet.add("block_break_%d" % i, brick(look))
        sheet.add("block_break_empty_%d" % i, brick(look, used=True))
        sheet.add("block_break_piece_%d" % i, piece(look))
    sheet.new_row()
    sheet.frames("block_crumble", [crumble(i) for i in range(4)])
