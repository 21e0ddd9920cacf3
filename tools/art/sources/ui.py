"""The user interface: on-screen controls, pause, stars, level buttons, logo, panels, buttons,
icons of the store and the coin icon. Images are drawn opaque; the game tints them (UI_Alpha).

ui_dpad_<rest|left|right|down> is 224 x 256 px: left/right arrows in the upper part, the down arrow
in the lowest 48 px (the part that squats, 80 px or more below the centre). ui_panel and ui_button*
are nine-slice pictures with 24 px (panel) and 16 px (buttons) borders."""

import math

from artlib.canvas import Mask, capsule, ellipse, poly, rect, ring, star
from artlib.colour import OUTLINE, WHITE, Ramp, mix
from artlib.kit import canvas

from sources import items

# 5 x 7 bubble letters for the logo and the A/B buttons.
LETTERS = {
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "11001", "10101", "10011", "10011", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
}

NAVY = Ramp("#3a4f9a", "#26336b", "#6f86d6")
SKY = Ramp("#5bc0ff", "#2d6fb3", "#c4ecff")


def bubble_letter(ch, x0, y0, cell, r):
    """The letter as one rounded stroke: dots on the cells joined to their right and lower neighbours."""
    rows = LETTERS[ch]
    parts = []
    for j, row in enumerate(rows):
        for i, bit in enumerate(row):
            if bit != "1":
                continue
            cx, cy = x0 + i * cell + cell / 2, y0 + j * cell + cell / 2
            parts.append(ellipse(cx, cy, r))
            for di, dj in ((1, 0), (0, 1), (1, 1), (-1, 1)):
                ii, jj = i + di, j + dj
                if 0 <= jj < 7 and 0 <= ii < 5 and rows[jj][ii] == "1":
                    diagonal = di != 0 and dj != 0
                    if diagonal and (rows[j][ii] == "1" or rows[jj][i] == "1"):
                        continue
                    parts.append(capsule(cx, cy, cx + di * cell, cy + dj * cell, r))
    return Mask.union_all(parts)


def _gradient_fill(p, mask, top, bottom, y0, y1):
    for x, y in mask.pixels():
        t = min(1, max(0, (y - y0) / max(1, y1 - y0)))
        p.img.set(x, y, mix(top, bottom, t))


def logo():
    img, p = canvas(448, 144)
    cell, r = 9, 6.2
    word = "HOPLAND"
    total = len(word) * 5 * cell + (len(word) - 1) * 10
    x = (448 - total) // 2
    for k, ch in enumerate(word):
        y = 30 + (6 if k % 2 else -2)
        m = bubble_letter(ch, x, y, cell, r)
        shadow = m.dilated(True).dilated(True).dilated(True).shifted(0, 6)
        p.fill(shadow, "#3b2160")
        p.fill(m.dilated(True).dilated(True).dilated(True), WHITE)
        p.fill(m.dilated(True).dilated(True), OUTLINE)
        top, bottom = ("#ffe14d", "#ff7b29") if k % 2 == 0 else ("#7fe7ff", "#3a7bf0")
        _gradient_fill(p, m, top, bottom, y, y + 7 * cell)
        p.fill(m.where(lambda px, py, m=m: not m.has(px - 1, py - 2)), (255, 255, 255, 200))
        x += 5 * cell + 10
    for sx, sy, sr in ((24, 30, 9), (420, 104, 8), (410, 22, 6)):
        p.shape(star(sx, sy, sr, sr * 0.45), "#ffe14d", depth=1)
    return img


def dpad(pressed):
    img, p = canvas(224, 256)
    p.shape(rect(4, 40, 216, 212, 40), NAVY, depth=6)
    p.shape(rect(16, 52, 192, 112, 30), Ramp("#4a62b8", "#33457f", "#7f95e0"), outline=False, depth=3)
    p.shape(rect(60, 208, 104, 44, 18), Ramp("#4a62b8", "#33457f", "#7f95e0"), outline=False, depth=3)
    arrows = {
        "left": [(30, 108), (84, 68), (84, 148)],
        "right": [(194, 108), (140, 68), (140, 148)],
        "down": [(88, 214), (136, 214), (112, 244)],
    }
    for name, pts in arrows.items():
        on = name == pressed
        if on:
            pts = [(x, y + 3) for x, y in pts]
        p.shape(poly(pts), Ramp("#ffe14d", "#ff9f1c", "#fffbd0") if on else Ramp("#ffffff", "#b8c4ea", "#ffffff"), depth=4)
    return img


def round_button(letter, pressed, colour):
    img, p = canvas(128, 128)
    drop = 6 if pressed else 0
    if not pressed:
        p.fill(ellipse(64, 70, 58), Ramp(colour).dark)
    c = Ramp(colour) if not pressed else Ramp(Ramp(colour).dark, mix(Ramp(colour).dark, OUTLINE, 0.3), colour)
    p.shape(ellipse(64, 62 + drop, 58), c, depth=6)
    p.fill(ellipse(48, 40 + drop, 18, 10), (255, 255, 255, 110))
    m = bubble_letter(letter, 64 - 22, 62 + drop - 32, 9, 5.5)
    p.fill(m.dilated(True).dilated(True), OUTLINE)
    p.fill(m, WHITE)
    return img


def pause():
    img, p = canvas(96, 96)
    p.shape(rect(4, 4, 88, 88, 24), SKY, depth=5)
    for x in (30, 54):
        p.shape(rect(x, 26, 13, 44, 5), WHITE, depth=2)
    return img


def big_star(on):
    img, p = canvas(96, 96)
    if on:
        p.shape(star(48, 52, 44, 21), Ramp("#ffe14d", "#ff9f1c", "#fffbd0"), depth=5)
        p.fill(star(40, 40, 10, 4, 5), (255, 255, 255, 180))
    else:
        p.shape(star(48, 52, 44, 21), Ramp("#8088a6", "#5a6180", "#aab3cc"), depth=5)
    return img


def stars_row(n):
    img, p = canvas(72, 24)
    for i in range(3):
        on = i < n
        p.shape(star(12 + i * 24, 13, 11, 5), Ramp("#ffe14d", "#ff9f1c", "#fffbd0") if on else Ramp("#8088a6", "#5a6180", "#aab3cc"), depth=2)
    return img


def level_button(locked):
    img, p = canvas(80, 80)
    p.fill(rect(4, 10, 72, 68, 16), Ramp("#ff9f1c").dark if not locked else "#3e4558")
    p.shape(rect(4, 4, 72, 68, 16), Ramp("#ffc933", "#e0902a", "#fff0a0") if not locked else Ramp("#8e96b8", "#5a6180", "#c3cadb"), depth=4)
    if locked:
        p.shape(ring(40, 30, 11, 6).where(lambda x, y: y < 34), "#c3cadb", depth=1)
        p.shape(rect(26, 32, 28, 22, 5), "#ffd23f", depth=2)
        p.shape(ellipse(40, 41, 3), OUTLINE, outline=False, shade=False)
        p.fill(rect(39, 42, 2, 6), OUTLINE)
    return img


def castle_mark():
    img, p = canvas(48, 48)
    stone = Ramp("#eef0f7", "#9aa3c2", "#ffffff")
    p.shape(rect(6, 16, 36, 30, 2), stone, depth=2)
    for k in range(4):
        p.shape(rect(6 + k * 10, 10, 6, 8, 1), stone, depth=1)
    p.shape(rect(18, 28, 12, 18, 6), "#4a2e22", shade=False)
    p.fill(capsule(24, 10, 24, 1, 0.8), OUTLINE)
    p.shape(poly([(25, 1), (36, 4), (25, 8)]), "#ff4d5e", depth=1)
    return img


def panel():
    img, p = canvas(96, 96)
    p.fill(rect(2, 6, 92, 88, 22), "#3b2160")
    p.shape(rect(2, 2, 92, 88, 22), Ramp("#fff6e0", "#e8d2a8", "#ffffff"), depth=4)
    p.shape(rect(12, 12, 72, 68, 14), Ramp("#ffe9bd", "#f5d590", "#fffaf0"), outline=False, depth=2)
    return img


def button(state):
    img, p = canvas(192, 64)
    colour = {"normal": "#4fd866", "pressed": "#2e9a4c", "disabled": "#9aa0b4"}[state]
    drop = 4 if state == "pressed" else 0
    if state != "pressed":
        p.fill(rect(2, 8, 188, 54, 18), Ramp(colour).dark)
    p.shape(rect(2, 2 + drop, 188, 54, 18), colour, depth=4)
    p.fill(rect(16, 8 + drop, 160, 8, 4), (255, 255, 255, 90))
    return img


def icon_button(icon):
    img, p = canvas(96, 96)
    p.fill(ellipse(48, 52, 44), SKY.dark)
    p.shape(ellipse(48, 46, 44), SKY, depth=5)
    ICONS[icon](p)
    return img


def _restart(p):
    p.shape(ring(48, 48, 22, 13).where(lambda x, y: not (x > 48 and y < 48)), WHITE, depth=2)
    p.shape(poly([(50, 16), (70, 30), (50, 42)]), WHITE, depth=2)


def _next(p):
    p.shape(poly([(30, 22), (62, 46), (30, 70)]), WHITE, depth=2)
    p.shape(rect(62, 22, 10, 48, 3), WHITE, depth=2)


def _play(p):
    p.shape(poly([(34, 20), (72, 46), (34, 72)]), WHITE, depth=2)


def _menu(p):
    for y in (28, 42, 56):
        p.shape(rect(26, y, 44, 9, 4), WHITE, depth=2)


def _sound(on):
    def draw(p):
        p.shape(poly([(22, 38), (34, 38), (50, 22), (50, 70), (34, 54), (22, 54)]), WHITE, depth=2)
        if on:
            p.shape(ring(50, 46, 22, 17).where(lambda x, y: x > 56), WHITE, depth=1)
            p.shape(ring(50, 46, 12, 7).where(lambda x, y: x > 54), WHITE, depth=1)
        else:
            p.shape(capsule(58, 34, 76, 58, 3.5), "#ff4d5e", depth=1)
            p.shape(capsule(76, 34, 58, 58, 3.5), "#ff4d5e", depth=1)
    return draw


def _rate(p):
    p.shape(star(48, 48, 28, 13), Ramp("#ffe14d", "#ff9f1c", "#fffbd0"), depth=3)


def _store(p):
    p.shape(poly([(20, 28), (30, 28), (36, 56), (68, 56), (74, 34), (32, 34)]), WHITE, depth=2)
    p.shape(ellipse(40, 66, 5), WHITE, depth=1)
    p.shape(ellipse(64, 66, 5), WHITE, depth=1)


def _options(p):
    """A gear of eight teeth with a hole in its middle."""
    cx, cy, teeth = 48, 46, 8
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * (i - 0.5) / (teeth * 4)
        radius = 28 if i % 4 in (1, 2) else 20
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    p.shape(poly(points).where(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 > 8 ** 2), WHITE, depth=2)


def _close(p):
    p.shape(capsule(32, 30, 64, 62, 6), WHITE, depth=2)
    p.shape(capsule(64, 30, 32, 62, 6), WHITE, depth=2)


def _arrow(d):
    def draw(p):
        pts = [(36, 22), (64, 46), (36, 70)] if d > 0 else [(60, 22), (32, 46), (60, 70)]
        p.shape(poly(pts), WHITE, depth=2)
    return draw


ICONS = {"restart": _restart, "next": _next, "play": _play, "menu": _menu, "sound_on": _sound(True),
         "sound_off": _sound(False), "rate": _rate, "store": _store, "options": _options, "close": _close,
         "prev_world": _arrow(-1), "next_world": _arrow(1)}


def coin_icon():
    img = items.coin(0)
    return img


def clock():
    img, p = canvas(32, 32)
    p.shape(ellipse(16, 17, 13), Ramp("#ffffff", "#c3cadb", "#ffffff"), depth=2)
    p.shape(ring(16, 17, 13, 11), "#ff4d5e", outline=False)
    p.fill(capsule(16, 17, 16, 9, 1.2), OUTLINE)
    p.fill(capsule(16, 17, 22, 17, 1.2), OUTLINE)
    p.shape(rect(12, 1, 8, 4, 1), "#ff4d5e", depth=1)
    return img


def strawberry():
    img, p = canvas(64, 64)
    p.shape(poly([(10, 22), (54, 22), (44, 50), (32, 60), (20, 50)]).union(ellipse(32, 26, 22, 12)), "#ff3b5c", depth=4)
    for x, y in ((22, 28), (32, 32), (42, 28), (26, 40), (38, 40), (32, 50), (18, 20), (46, 20)):
        p.fill(ellipse(x, y, 1.3, 2), "#ffe14d")
    for a in range(5):
        ang = math.radians(-90 + (a - 2) * 35)
        p.shape(ellipse(32 + math.cos(ang) * 9, 14 + math.sin(ang) * 6, 6, 3.5), "#4fd866", depth=1)
    return img


def lollipop():
    img, p = canvas(64, 64)
    p.shape(capsule(32, 34, 32, 62, 3), WHITE, depth=1)
    p.shape(ellipse(32, 24, 20), "#ff7eb6", depth=3)
    for k in range(3):
        p.shape(ring(32, 24, 16 - k * 5, 13 - k * 5), "#ffffff" if k % 2 == 0 else "#ffe14d", outline=False, shade=False)
    p.shape(poly([(26, 40), (38, 40), (32, 46)]), "#7fe7ff", depth=1)
    return img


def shield():
    img, p = canvas(64, 64)
    p.shape(poly([(10, 10), (32, 4), (54, 10), (52, 36), (32, 60), (12, 36)]), "#3a7bf0", depth=4)
    p.shape(poly([(18, 15), (32, 11), (46, 15), (44, 34), (32, 50), (20, 34)]), "#7fb2ff", outline=False, depth=2)
    p.shape(star(32, 30, 13, 6), Ramp("#ffe14d", "#ff9f1c", "#fffbd0"), depth=2)
    return img


def eye_icon():
    img, p = canvas(64, 64)
    p.shape(ellipse(32, 32, 28, 16), WHITE, depth=3)
    p.shape(ellipse(32, 32, 11), "#3a7bf0", depth=2)
    p.fill(ellipse(32, 32, 5), OUTLINE)
    p.fill(ellipse(28, 28, 2.5), WHITE)
    p.shape(rect(44, 40, 16, 16, 2), Ramp("#ffc933", "#d98a1a", "#fff0a0"), depth=2)
    return img


def video():
    img, p = canvas(64, 64)
    p.shape(rect(4, 12, 56, 40, 8), "#ff4d5e", depth=4)
    p.shape(poly([(26, 22), (44, 32), (26, 42)]), WHITE, depth=2)
    return img


def bar(fill):
    img, p = canvas(256, 24)
    if fill:
        p.shape(rect(2, 2, 252, 20, 10), Ramp("#7fe7ff", "#3a7bf0", "#d6ffff"), depth=3)
        p.fill(rect(10, 5, 236, 3), (255, 255, 255, 140))
    else:
        p.shape(rect(2, 2, 252, 20, 10), "#26336b", depth=2)
    return img


def banner(top):
    img, p = canvas(776, 96)
    y0 = 0 if top else 8
    p.shape(rect(-10, y0, 796, 88, 0), Ramp("#3a7bf0", "#26336b", "#7fb2ff"), depth=4)
    stripe = rect(-10, y0 + (70 if top else 6), 796, 10)
    p.fill(stripe, "#ffe14d")
    for x in range(0, 776, 48):
        p.shape(star(x + 24, y0 + (28 if top else 52), 6, 2.8), (255, 255, 255, 150), outline=False, shade=False)
    return img


def toast():
    img, p = canvas(320, 64)
    p.shape(rect(2, 2, 316, 58, 26), Ramp("#26336b", "#141c40", "#3a4f9a"), depth=3)
    return img


def sparkle_frames():
    frames = []
    for k in range(4):
        img, p = canvas(32, 32)
        r = (4, 9, 13, 7)[k]
        p.shape(star(16, 16, r, r * 0.3, 4, 45 * k), (255, 255, 255, 230), outline=False, depth=1)
        frames.append(img)
    return frames


def build(sheet):
    for state in ("rest", "left", "right", "down"):
        sheet.add("ui_dpad_%s" % state, dpad(state))
    sheet.new_row()
    for letter, colour in (("A", "#4fd866"), ("B", "#ff4d5e")):
        sheet.add("ui_button_%s" % letter.lower(), round_button(letter, False, colour))
        sheet.add("ui_button_%s_pressed" % letter.lower(), round_button(letter, True, colour))
    sheet.add("ui_pause", pause())
    sheet.add("ui_star_on", big_star(True))
    sheet.add("ui_star_off", big_star(False))
    sheet.new_row()
    sheet.add("ui_logo", logo())
    for n in (1, 2, 3):
        sheet.add("ui_stars_%d" % n, stars_row(n))
    sheet.add("ui_level_button", level_button(False))
    sheet.add("ui_level_locked", level_button(True))
    sheet.add("ui_castle_mark", castle_mark())
    sheet.new_row()
    sheet.add("ui_panel", panel())
    for state in ("normal", "pressed", "disabled"):
        sheet.add("ui_button" if state == "normal" else "ui_button_%s" % state, button(state))
    sheet.new_row()
    for icon in ICONS:
        sheet.add("ui_icon_%s" % icon, icon_button(icon))
    sheet.new_row()
    sheet.add("ui_coin", coin_icon())
    sheet.add("ui_clock", clock())
    sheet.add("ui_store_strawberry", strawberry())
    sheet.add("ui_store_lollipop", lollipop())
    sheet.add("ui_store_shield", shield())
    sheet.add("ui_store_eye", eye_icon())
    sheet.add("ui_store_video", video())
    sheet.frames("ui_sparkle", sparkle_frames())
    sheet.new_row()
    sheet.add("ui_bar_back", bar(False))
    sheet.add("ui_bar_fill", bar(True))
    sheet.add("ui_toast", toast())
    sheet.new_row()
    sheet.add("ui_banner_top", banner(True))
    sheet.add("ui_banner_bottom", banner(False))
