"""The eight bosses, 96 x 96 px (3 x 3 units), facing left, each with its own shape and colours.

boss<N>_walk_<n> (walk or flight), boss<N>_die_<n> (three die frames: hit, flattened, puff),
boss2_jump_<n> (crouch, leap), boss<N>_shot_<n> for the bosses that shoot, and their projectiles."""

import math

from artlib.canvas import capsule, ellipse, poly, rect, ring, star
from artlib.colour import OUTLINE, WHITE, Ramp
from artlib.kit import blush, canvas, eye, smile

S = 96
LEFT = (-1, 0)


def _crown(p, cx, top, w=22, colour="#ffd23f"):
    pts = [(cx - w / 2, top + 12), (cx - w / 2, top + 2), (cx - w / 4, top + 7), (cx, top),
           (cx + w / 4, top + 7), (cx + w / 2, top + 2), (cx + w / 2, top + 12)]
    p.shape(poly(pts), colour, depth=2)
    for x in (cx - w / 4, cx + w / 4):
        p.shape(ellipse(x, top + 9, 1.8), "#ff4d6d", outline=False)
    p.shape(ellipse(cx, top + 8, 2.2), "#4fc3ff", outline=False)


def boar(frame, hurt=False):
    img, p = canvas(S, S)
    step = frame % 2
    fur = "#9b5e3c"
    for i, x in enumerate((28, 40, 62, 74)):
        lift = 3 if (i + step) % 2 else 0
        p.shape(rect(x - 5, 68 - lift, 10, 22, 4), Ramp(fur).dark if i in (1, 3) else fur, depth=2)
        p.shape(rect(x - 6, 86 - lift, 12, 6, 2), "#3f2a26", depth=1)
    p.shape(ellipse(54, 56, 34, 22), fur, depth=4)
    for i in range(7):
        x = 34 + i * 7
        p.shape(poly([(x - 4, 38), (x, 24 + (i % 2) * 4), (x + 4, 38)]), "#5c3524", depth=1)
    p.shape(ellipse(26, 54, 19, 17), fur, depth=3)
    p.shape(ellipse(11, 62, 10, 8), "#f4a7a0", depth=2)
    p.fill(ellipse(8, 61, 1.8, 2.5), OUTLINE)
    p.fill(ellipse(14, 61, 1.8, 2.5), OUTLINE)
    for x in (10, 22):
        p.shape(poly([(x, 68), (x - 5, 52), (x + 2, 66)]), "#fff6dc", depth=1, glint=0)
    p.shape(poly([(34, 36), (40, 26), (44, 42)]), fur, depth=1)
    eye(p, 20, 46, 4, LEFT, "x" if hurt else "angry")
    eye(p, 31, 46, 4, LEFT, "x" if hurt else "angry")
    return img


def frog_king(frame, pose="walk", hurt=False):
    img, p = canvas(S, S)
    body, belly = "#36b37e", "#d5f5b8"
    squash = {"walk": frame % 2 * 2, "crouch": 10, "leap": -8}[pose]
    top = 18 + squash
    if pose == "leap":
        p.shape(capsule(60, 70, 88, 90, 7), body, depth=2)
        p.shape(capsule(36, 70, 12, 92, 7), body, depth=2)
    else:
        p.shape(ellipse(80, 84, 14, 9), body, depth=2)
        p.shape(ellipse(18, 84, 14, 9), body, depth=2)
    p.shape(ellipse(48, 62 + squash / 2, 38, 30 - squash / 2), body, depth=4)
    p.shape(ellipse(44, 70 + squash / 2, 24, 16 - squash / 3), belly, outline=False, depth=2)
    for x in (30, 62):
        p.shape(ellipse(x, top + 16, 12, 12), body, depth=2)
        eye(p, x, top + 16, 8, LEFT, "x" if hurt else ("angry" if pose != "walk" else "open"))
    _crown(p, 46, top - 4, 26)
    smile(p, 42, top + 36, 22, open_mouth=pose != "walk")
    blush(p, 16, top + 36, 3)
    return img


def scorpion(frame, shot=-1, hurt=False):
    img, p = canvas(S, S)
    shell = "#ff9f1c"
    sting = (0, 8, 14)[shot + 1] if shot >= 0 else frame % 2 * 2
    for i in range(4):
        x = 30 + i * 12
        d = 1 if (i + frame) % 2 else -1
        p.shape(capsule(x, 72, x + d * 4, 90, 2.8), "#c76d0a", depth=1)
    p.shape(capsule(72, 70, 86, 50, 8), shell, depth=3)
    p.shape(capsule(86, 50, 80 - sting, 22, 7), shell, depth=3)
    p.shape(capsule(80 - sting, 22, 62 - sting, 14, 6), shell, depth=2)
    p.shape(poly([(62 - sting, 8), (48 - sting * 1.4, 16), (62 - sting, 20)]), "#fff0c2", depth=1)
    p.shape(ellipse(48, 70, 28, 15), shell, depth=4)
    for x in (40, 52, 64):
        p.fill(capsule(x, 58, x + 2, 82, 0.8), "#c76d0a")
    for y, d in ((58, -1), (76, 1)):
        p.shape(capsule(24, y, 10, y + d * 4, 4), shell, depth=2)
        claw = ellipse(8, y + d * 5, 9, 7).minus(poly([(0, y + d * 5), (-4, y + d * 5 - 6), (-4, y + d * 5 + 6)]))
        p.shape(claw, shell, depth=2)
    eye(p, 28, 62, 4, LEFT, "x" if hurt else "angry")
    eye(p, 38, 62, 4, LEFT, "x" if hurt else "angry")
    return img


def yeti(frame, shot=-1, hurt=False):
    img, p = canvas(S, S)
    fur = Ramp("#f3f7ff", "#a9bde6", "#ffffff")
    step = frame % 2
    arm_up = (0, 20, 34)[shot] if shot >= 0 else step * 4
    p.shape(rect(30, 74 - step * 2, 14, 18, 6), fur, depth=2)
    p.shape(rect(54, 74 - (1 - step) * 2, 14, 18, 6), fur, depth=2)
    p.shape(ellipse(50, 50, 28, 30), fur, depth=4)
    p.shape(capsule(72, 44, 84, 66 - arm_up, 8), fur, depth=3)
    if shot >= 0:
        p.shape(ellipse(82, 62 - arm_up - 6, 9), "#dff1ff", depth=2)
    p.shape(capsule(28, 44, 16, 68, 8), fur, depth=3)
    p.shape(ellipse(40, 38, 16, 14), "#7fb2ff", depth=3)
    p.shape(ellipse(40, 46, 10, 5), "#5b8de0", outline=False)
    for i in range(5):
        x = 36 + i * 6
        p.shape(poly([(x - 3, 20), (x, 10 + (i % 2) * 3), (x + 3, 20)]), fur, outline=False)
    eye(p, 34, 34, 4, LEFT, "x" if hurt else "angry")
    eye(p, 45, 34, 4, LEFT, "x" if hurt else "angry")
    p.shape(rect(32, 44, 14, 6, 2), WHITE, shade=False)
    p.fill(rect(38, 44, 1, 6), OUTLINE)
    return img


def golem(frame, shot=-1, hurt=False):
    img, p = canvas(S, S)
    rock = "#6b5b73"
    lava = "#ff7b29"
    step = frame % 2
    p.shape(rect(28, 70 - step * 3, 16, 22, 3), rock, depth=3)
    p.shape(rect(54, 70 - (1 - step) * 3, 16, 22, 3), rock, depth=3)
    body = poly([(20, 30), (40, 14), (70, 16), (84, 36), (80, 74), (20, 76), (14, 52)])
    p.shape(body, rock, depth=5)
    for a, b in (((30, 30), (44, 46)), ((44, 46), (40, 66)), ((60, 26), (70, 50)), ((70, 50), (62, 70))):
        p.fill(capsule(a[0], a[1], b[0], b[1], 1.6), lava)
        p.fill(capsule(a[0], a[1], b[0], b[1], 0.6), "#ffe14d")
    p.shape(rect(6, 40, 18, 22, 4), rock, depth=3)
    p.shape(rect(76, 40, 16, 22, 4), rock, depth=3)
    mouth = (4, 8)[shot] if shot >= 0 else 2
    p.shape(rect(22, 44, 22, 4 + mouth, 2), "#3a1f2a", shade=False)
    p.fill(rect(24, 45, 18, mouth), lava)
    if shot == 1:
        p.shape(star(12, 47, 9, 4, 6), "#ffd23f")
    for x in (26, 38):
        p.shape(ellipse(x, 34, 4.5, 3.5), "#ffe14d" if not hurt else "#8a7a90", outline=True, shade=False)
        p.fill(ellipse(x - 1, 34, 2, 2), "#ff4d1c" if not hurt else OUTLINE)
    return img


def bat(frame, hurt=False):
    img, p = canvas(S, 72)
    wing = (-14, 0, 12)[frame % 3]
    purple = "#8e5bd9"
    for d in (-1, 1):
        pts = [(48 + d * 10, 30), (48 + d * 30, 14 + wing), (48 + d * 46, 22 + wing),
               (48 + d * 40, 32 + wing * 0.5), (48 + d * 32, 30 + wing * 0.3), (48 + d * 24, 40), (48 + d * 12, 40)]
        p.shape(poly(pts), Ramp(purple).dark, depth=2)
    p.shape(ellipse(48, 36, 16, 18), purple, depth=3)
    for d in (-1, 1):
        p.shape(poly([(48 + d * 6, 22), (48 + d * 14, 6), (48 + d * 15, 24)]), purple, depth=1)
    p.shape(ellipse(48, 42, 9, 8), "#c9a6ff", outline=False)
    eye(p, 42, 32, 4, LEFT, "x" if hurt else "angry")
    eye(p, 54, 32, 4, LEFT, "x" if hurt else "angry")
    for x in (44, 52):
        p.shape(poly([(x - 2, 42), (x, 47), (x + 2, 42)]), WHITE, outline=False, shade=False)
    p.fill(capsule(42, 42, 54, 42, 0.7), OUTLINE)
    p.shape(capsule(43, 52, 41, 60, 2), "#ffb020", depth=1)
    p.shape(capsule(53, 52, 55, 60, 2), "#ffb020", depth=1)
    return img


def robot(frame, shot=-1, hurt=False):
    img, p = canvas(S, S)
    metal = "#8fa4c4"
    step = frame % 2
    for x, lift in ((34, step), (60, 1 - step)):
        p.shape(rect(x - 6, 66, 12, 20 - lift * 3, 2), "#5b6b8f", depth=2)
        p.shape(rect(x - 10, 84 - lift * 3, 20, 8, 3), "#3e4a66", depth=2)
    p.shape(rect(20, 30, 56, 40, 8), metal, depth=4)
    p.shape(rect(30, 40, 36, 20, 4), "#3e4a66", depth=1)
    for i in range(4):
        on = (i + frame) % 2 == 0
        p.shape(ellipse(37 + i * 7, 50, 2.4), "#6dff8a" if on else "#2e7a47", outline=False)
    p.shape(rect(30, 8, 36, 24, 6), metal, depth=3)
    p.fill(capsule(48, 8, 48, 0, 1), OUTLINE)
    p.shape(ellipse(48, 2, 3), "#ff4d6d", depth=1)
    p.shape(rect(33, 14, 30, 10, 4), "#2a3148", shade=False)
    if hurt:
        eye(p, 41, 19, 3, kind="x")
        eye(p, 55, 19, 3, kind="x")
    else:
        p.fill(rect(37, 17, 8, 4), "#6df2ff")
        p.fill(rect(51, 17, 8, 4), "#6df2ff")
    recoil = (0, 4)[shot] if shot >= 0 else 0
    p.shape(rect(4 + recoil, 40, 22, 12, 4), "#5b6b8f", depth=2)
    p.shape(ring(8 + recoil, 46, 6, 3), "#3e4a66", depth=1)
    if shot == 1:
        p.shape(star(2, 46, 8, 4, 6), "#ffd23f")
    p.shape(ellipse(76, 48, 8), metal, depth=2)
    for a in range(0, 360, 45):
        x, y = 76 + math.cos(math.radians(a + frame * 22)) * 8, 48 + math.sin(math.radians(a + frame * 22)) * 8
        p.fill(ellipse(x, y, 1.6), "#5b6b8f")
    return img


def skeleton_king(frame, shot=-1, hurt=False):
    img, p = canvas(S, S)
    bone = Ramp("#f6f1e3", "#bcb3a0", "#ffffff")
    cape = "#7a2e8e"
    sway = frame % 2 * 2
    p.shape(poly([(30, 34), (70, 34), (82 + sway, 90), (18 - sway, 90)]), cape, depth=4)
    p.shape(poly([(34, 38), (66, 38), (72, 86), (28, 86)]), "#b6409c", outline=False, depth=2)
    for i in range(4):
        p.shape(rect(38, 44 + i * 8, 24, 4, 2), bone, depth=1)
    p.shape(rect(46, 40, 8, 40, 2), bone, depth=1)
    staff_x = 14 - ((0, 4)[shot] if shot >= 0 else 0)
    p.shape(capsule(staff_x, 30, staff_x + 4, 92, 2.5), "#8a5a2b", depth=1)
    orb = "#6df2ff" if shot < 1 else "#ffffff"
    p.shape(ellipse(staff_x, 24, 7 + (shot >= 0) * 2), orb, depth=2)
    p.shape(capsule(34, 44, staff_x + 3, 52, 3), bone, depth=1)
    p.shape(ellipse(50, 22, 17, 16), bone, depth=3)
    p.shape(rect(40, 30, 20, 10, 3), bone, depth=2)
    for x in (44, 50, 56):
        p.fill(rect(x, 33, 1, 7), OUTLINE)
    for x in (43, 57):
        p.shape(ellipse(x, 22, 5, 5.5), "#2a1f3a", outline=False, shade=False)
        if not hurt:
            p.fill(ellipse(x - 1, 22, 2), "#ff4d6d")
        else:
            eye(p, x, 22, 2.5, kind="x")
    p.shape(poly([(48, 27), (50, 31), (52, 27)]), "#2a1f3a", outline=False, shade=False)
    _crown(p, 50, 0, 30)
    return img


def puff():
    img, p = canvas(S, S)
    for x, y, r in ((48, 60, 20), (30, 66, 14), (66, 66, 14), (40, 46, 12), (58, 46, 12)):
        p.shape(ellipse(x, y, r), Ramp("#f4f0ff", "#b9b2d8", "#ffffff"), depth=3)
    for x, y, r in ((20, 30, 6), (76, 28, 5), (48, 22, 7)):
        p.shape(star(x, y, r, r * 0.45), "#ffd23f", depth=1)
    return img


def die_frames(draw):
    hurt = draw(0, hurt=True)
    return [hurt, hurt.squashed(0.6), puff()]


def projectile_orb(frame):
    img, p = canvas(24, 24)
    p.shape(ellipse(12, 12, 9 + frame % 2), "#b26dff", depth=2)
    p.shape(ellipse(12, 12, 5), "#6df2ff", outline=False)
    p.fill(ellipse(10, 10, 2), WHITE)
    return img


def projectile_fire(frame):
    img, p = canvas(32, 24)
    t = frame % 2
    p.shape(poly([(8, 12), (30, 4 + t * 2), (24, 12), (30, 20 - t * 2)]), "#ff7b29", depth=1)
    p.shape(ellipse(10, 12, 8), "#ff7b29", depth=2)
    p.shape(ellipse(9, 12, 4.5), "#ffe14d", outline=False)
    return img


def snowball():
    img, p = canvas(24, 24)
    p.shape(ellipse(12, 12, 10), Ramp("#f4f8ff", "#a9bde6", "#ffffff"), depth=3)
    return img


def build(sheet):
    plain = [(1, boar), (3, scorpion), (4, yeti), (5, golem), (7, robot), (8, skeleton_king)]
    shooters = {3, 4, 5, 7, 8}
    for n, draw in plain:
        sheet.frames("boss%d_walk" % n, [draw(i) for i in range(2)])
        if n in shooters:
            sheet.frames("boss%d_shot" % n, [draw(0, shot=i) for i in range(2)])
        sheet.frames("boss%d_die" % n, die_frames(draw))
        sheet.new_row()
        if n == 1:
            sheet.frames("boss2_walk", [frog_king(i) for i in range(2)])
            sheet.frames("boss2_jump", [frog_king(0, "crouch"), frog_king(0, "leap")])
            sheet.frames("boss2_die", die_frames(lambda f, hurt=False: frog_king(f, hurt=hurt)))
            sheet.new_row()
        if n == 5:
            sheet.frames("boss6_walk", [bat(i) for i in range(3)])
            hurt = bat(1, hurt=True)
            flat = canvas(S, 72)[0]
            flat.blit(puff().crop(0, 12, S, 72), 0, 0)
            sheet.frames("boss6_die", [hurt, hurt.squashed(0.6), flat])
            sheet.new_row()
    sheet.frames("boss_orb", [projectile_orb(i) for i in range(2)])
    sheet.frames("boss_fire", [projectile_fire(i) for i in range(2)])
    sheet.add("boss_snowball", snowball())
