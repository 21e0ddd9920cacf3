"""Level furniture: checkpoint, pipes, traps, the finish pole with its waving flag, the castle and
the cloud area's exit.

Tall things stand on their pivot at the bottom centre (pivot 0.5 0): checkpoint_*, finish_pole,
castle. finish_flag_<n> has its pivot at the middle of its left edge, where it meets the pole."""

import math

from artlib.canvas import capsule, ellipse, poly, rect, star
from artlib.colour import OUTLINE, WHITE, Ramp
from artlib.kit import canvas

STONE = Ramp("#c9cedd", "#8088a6", "#eef0f7")
PIPE = Ramp("#4fd866", "#228a3b", "#b8f5b0")


def checkpoint(active, frame=0):
    img, p = canvas(32, 64)
    p.shape(rect(13, 8, 5, 52, 2), "#c3cadb", depth=1)
    p.shape(ellipse(15.5, 7, 4), "#ffd23f", depth=1)
    p.shape(rect(6, 58, 20, 6, 2), "#6e7894", depth=1)
    if active:
        wave = (0, 2, 0, -2)[frame % 4]
        pts = [(18, 10), (31, 13 + wave), (30, 20 + wave), (18, 24)]
        p.shape(poly(pts), "#4fd866", depth=2)
        p.shape(star(24, 17 + wave / 2, 4, 2), WHITE, outline=False, shade=False)
    else:
        p.shape(poly([(18, 34), (26, 40), (18, 48)]), "#9aa0b4", depth=1)
    return img


def pipe_top():
    img, p = canvas(64, 32)
    p.shape(rect(1, 1, 62, 30, 3), PIPE, depth=4)
    p.fill(rect(8, 4, 4, 24), "#b8f5b0")
    p.fill(rect(14, 4, 2, 24), "#b8f5b0")
    return img


def pipe_body():
    img, p = canvas(64, 32)
    p.fill(rect(4, 0, 56, 32), OUTLINE)
    p.fill(rect(5, 0, 54, 32), PIPE.base)
    p.fill(rect(48, 0, 11, 32), PIPE.dark)
    p.fill(rect(11, 0, 4, 32), "#b8f5b0")
    p.fill(rect(17, 0, 2, 32), "#b8f5b0")
    return img


def spikes():
    img, p = canvas(32, 32)
    for i in range(4):
        x = i * 8
        p.shape(poly([(x, 31), (x + 4, 14), (x + 8, 31)]), STONE, depth=1)
    p.shape(rect(0, 27, 32, 5, 1), "#6e7894", depth=1, glint=0)
    return img


def lava(frame):
    img = canvas(32, 32)[0]
    for y in range(32):
        for x in range(32):
            wave = 4 + 2 * math.sin((x + frame * 8) / 32 * 2 * math.pi)
            if y >= wave:
                c = "#ffb43f" if y < wave + 3 else ("#ff7b29" if (x * 7 + y * 3 + frame * 5) % 23 else "#ffe14d")
                img.set(x, y, Ramp(c).base)
            elif y >= wave - 1:
                img.set(x, y, OUTLINE)
    return img


def finish_pole():
    img, p = canvas(24, 352)
    p.shape(rect(9, 14, 6, 330, 2), Ramp("#eef0f7", "#9aa3c2", "#ffffff"), depth=2)
    p.shape(ellipse(12, 10, 8), Ramp("#ffd23f", "#e0902a", "#fff6b8"), depth=3)
    p.shape(rect(2, 340, 20, 12, 2), STONE, depth=2)
    return img


def finish_flag(frame):
    img, p = canvas(48, 36)
    pts = []
    for i in range(9):
        x = i * 6
        pts.append((x, 4 + 3 * math.sin(i * 0.8 + frame * math.pi / 2) * i / 8))
    bottom = [(x, y + 26) for x, y in reversed(pts)]
    p.shape(poly(pts + bottom), "#ff4d5e", depth=3)
    cy = 17 + 3 * math.sin(4 * 0.8 + frame * math.pi / 2) * 0.5
    p.shape(star(22, cy, 8, 3.8), "#ffe14d", depth=1)
    return img


def castle():
    img, p = canvas(192, 192)
    # Towers, wall with battlements, gate, windows and a pennant on the keep.
    for x in (8, 148):
        p.fill(capsule(x + 18, 60, x + 18, 40, 0.8), OUTLINE)
        p.shape(poly([(x + 19, 40), (x + 34, 45), (x + 19, 50)]), "#ffd23f", depth=1)
        p.shape(rect(x, 70, 36, 122, 2), STONE, depth=4)
        for k in range(3):
            p.shape(rect(x + k * 13, 60, 10, 12, 1), STONE, depth=2)
        p.shape(rect(x + 12, 100, 12, 18, 6), "#3a2a4a", shade=False)
    p.shape(rect(40, 100, 112, 92, 2), STONE, depth=4)
    for k in range(7):
        p.shape(rect(42 + k * 16, 88, 12, 14, 1), STONE, depth=2)
    p.shape(rect(66, 34, 60, 70, 2), STONE, depth=4)
    for k in range(4):
        p.shape(rect(68 + k * 15, 24, 11, 12, 1), STONE, depth=2)
    p.shape(rect(86, 54, 20, 26, 10), "#3a2a4a", shade=False)
    p.fill(rect(95, 54, 2, 26), "#ffd23f")
    p.fill(capsule(96, 24, 96, 2, 1.2), OUTLINE)
    p.shape(poly([(97, 2), (118, 8), (97, 14)]), "#ff4d5e", depth=1)
    for y in range(110, 190, 12):
        off = 8 if (y // 12) % 2 else 0
        for x in range(44 + off, 148, 16):
            p.fill(rect(x, y, 10, 1), STONE.dark)
    p.shape(rect(76, 130, 40, 62, 20), "#4a2e22", depth=2)
    p.fill(rect(76, 130, 40, 62, 20).where(lambda x, y: (x - 76) % 8 == 0), "#2e1c16")
    p.shape(rect(52, 118, 14, 18, 7), "#3a2a4a", shade=False)
    p.shape(rect(126, 118, 14, 18, 7), "#3a2a4a", shade=False)
    return img


def cloud_exit(frame):
    img, p = canvas(64, 64)
    glow = (0, 2)[frame % 2]
    for x, y, r in ((20, 44, 14), (44, 44, 14), (32, 34, 16), (32, 50, 14)):
        p.shape(ellipse(x, y, r), Ramp("#ffffff", "#c6d4f5", "#ffffff"), depth=3)
    p.shape(rect(22, 22 - glow, 20, 30 + glow, 10), "#ffd23f", depth=2)
    p.shape(rect(26, 26 - glow, 12, 26 + glow, 6), "#fff6b8", outline=False, shade=False)
    p.shape(poly([(32, 30), (38, 38), (34, 38), (34, 46), (30, 46), (30, 38), (26, 38)]), "#ff8a1f", outline=False, shade=False)
    return img


def build(sheet):
    sheet.add("checkpoint_off", checkpoint(False), (0.5, 0.0))
    sheet.frames("checkpoint_on", [checkpoint(True, i) for i in range(4)], (0.5, 0.0))
    sheet.add("pipe_top", pipe_top())
    sheet.add("pipe_body", pipe_body())
    sheet.add("trap_spikes", spikes())
    sheet.frames("trap_lava", [lava(i) for i in range(4)])
    sheet.frames("bonus_cloud_exit", [cloud_exit(i) for i in range(2)])
    sheet.new_row()
    sheet.frames("finish_flag", [finish_flag(i) for i in range(4)], (0.0, 0.5))
    sheet.add("finish_pole", finish_pole(), (0.5, 0.0))
    sheet.add("castle", castle(), (0.5, 0.0))
