"""The hero: a kid in a bobble hat. Frames are drawn facing right at big size (48 x 64 px, feet on
the bottom row); the small hero is the same picture squashed by the template's scale.

Two colour variants: `hero_big_*` (normal) and `hero_fire_*` (power level 3, able to shoot)."""

import math

from artlib.canvas import capsule, ellipse, poly, rect
from artlib.colour import OUTLINE, Ramp
from artlib.kit import blush, canvas, eye, smile

W, H = 48, 64

VARIANTS = {
    "big": dict(hat="#3f7ff0", pompom="#ffffff", shirt="#f2542d", pants="#2f4fbf", boots="#7a4526",
                skin="#ffc99e", hair="#8a4b22", buttons="#ffd84a"),
    "fire": dict(hat="#ffffff", pompom="#ff5a3c", shirt="#ff3b30", pants="#f8f4ec", boots="#c0392b",
                 skin="#ffc99e", hair="#8a4b22", buttons="#ffd84a"),
}


def _limb_end(x, y, length, deg):
    a = math.radians(deg)
    return x + math.sin(a) * length, y + math.cos(a) * length


class Pose:
    def __init__(self, **kw):
        self.bob = 0            # upper body offset in pixels (down is positive)
        self.legs = (0, 0)      # leg angles in degrees (0 = straight down, positive = forward)
        self.knees = (0, 0)     # extra bend of the lower legs
        self.arms = (10, -10)   # back arm, front arm
        self.eyes = "open"
        self.mouth = "smile"
        self.look = (1, 0)
        self.squat = 0
        self.lean = 0
        self.front = False      # facing the viewer (the die frame)
        self.__dict__.update(kw)


def draw(colours, pose):
    img, p = canvas(W, H)
    c = {k: Ramp(v) for k, v in colours.items()}
    back = {k: Ramp(v.dark, v.dark, v.base) for k, v in c.items()}
    top = pose.bob + pose.squat
    hip_y = 47 + top
    lean = pose.lean

    def leg(side, ramp_set):
        ang = pose.legs[side]
        knee = pose.knees[side]
        hx = 22 + side * 4 + lean * 0.3
        length = 16 - pose.squat * 0.45
        kx, ky = _limb_end(hx, hip_y, length * 0.5, ang)
        fx, fy = _limb_end(kx, ky, length * 0.5, ang - knee)
        fy = min(fy, 58.5)
        p.shape(capsule(hx, hip_y, kx, ky, 3.4).union(capsule(kx, ky, fx, fy, 3.2)), ramp_set["pants"], depth=1)
        p.shape(ellipse(fx + 2.5, fy + 1.8, 5.2, 3.4).where(lambda x, y: y <= 62), ramp_set["boots"], depth=1)

    def arm(side, ramp_set):
        ang = pose.arms[side]
        sx, sy = 20 + side * 8 + lean * 0.6, 34 + top
        if pose.front:
            sx = 16 + side * 16
        ex, ey = _limb_end(sx, sy, 7, ang)
        hx, hy = _limb_end(ex, ey, 6, ang)
        p.shape(capsule(sx, sy, ex, ey, 3.0), ramp_set["shirt"], depth=1)
        p.shape(capsule(ex, ey, hx, hy, 2.6), ramp_set["skin"], depth=1)
        p.shape(ellipse(hx, hy, 3.3, 3.3), ramp_set["skin"], depth=1)

    leg(0, back)
    arm(0, back)
    # Body: shirt, then dungarees with straps and two buttons.
    bx = 15 + lean * 0.5
    p.shape(rect(bx, 30 + top, 19, 18, 6), c["shirt"])
    p.shape(rect(bx + 1, 40 + top, 17, 10, 4), c["pants"], depth=1)
    p.fill(rect(bx + 3, 31 + top, 3, 10), OUTLINE)
    p.fill(rect(bx + 13, 31 + top, 3, 10), OUTLINE)
    p.fill(rect(bx + 4, 31 + top, 1, 10), c["pants"].base)
    p.fill(rect(bx + 14, 31 + top, 1, 10), c["pants"].base)
    p.fill(ellipse(bx + 4.5, 41.5 + top, 1.5), c["buttons"].base)
    p.fill(ellipse(bx + 14.5, 41.5 + top, 1.5), c["buttons"].base)
    leg(1, c)
    # Head: face, ear, hair tuft, then the bobble hat over the top.
    hx, hy = (24 if pose.front else 25 + lean), 19 + top
    face = 0 if pose.front else 1
    if not pose.front:
        p.shape(ellipse(hx - 9, hy + 1, 4, 5), c["hair"], depth=1)
    p.shape(ellipse(hx, hy, 12.5, 11.5), c["skin"])
    for ex in ((-11, 11) if pose.front else (-7,)):
        p.shape(ellipse(hx + ex, hy + 2, 2.6, 3.2), c["skin"], depth=1)
    hat = ellipse(hx, hy - 3, 13.2, 11.5).where(lambda x, y: y < hy - 5)
    p.shape(hat, c["hat"])
    p.shape(rect(hx - 13, hy - 7, 26.5, 5, 2), c["pompom"] if colours["pompom"] != "#ffffff" else c["hat"], depth=1)
    for i in range(5):
        p.fill(rect(hx - 10 + i * 5, hy - 6, 1, 3), c["hat"].dark)
    p.shape(ellipse(hx - 3 * face, hy - 14.5, 3.7, 3.7), c["pompom"], depth=1)
    look = pose.look
    ex0 = hx - 4 if pose.front else hx + 3
    eye(p, ex0, hy + 2, 2.6, look, pose.eyes)
    eye(p, ex0 + (8 if pose.front else 6.5), hy + 2, 2.6, look, pose.eyes)
    if not pose.front:
        p.shape(ellipse(hx + 12.5, hy + 6, 2.4, 2.0), c["skin"], depth=1, glint=0)
    mx = hx if pose.front else hx + 7
    blush(p, hx - 7 if pose.front else hx + 1, hy + 7)
    if pose.front:
        blush(p, hx + 7, hy + 7)
    if pose.mouth == "smile":
        smile(p, mx, hy + 8, 5)
    elif pose.mouth == "open":
        smile(p, mx, hy + 7, 5, open_mouth=True)
    elif pose.mouth == "o":
        p.shape(ellipse(mx, hy + 9, 1.8, 2.2), "#a8323e", shade=False)
    arm(1, c)
    return img


def poses():
    walk = []
    for i in range(5):
        ph = i / 4.0 * 2 * math.pi
        s = math.sin(ph)
        walk.append(Pose(legs=(-28 * s, 28 * s), knees=(max(0, 30 * s), max(0, -30 * s)),
                         arms=(26 * s, -26 * s), bob=int(round(abs(math.cos(ph)) * -1.0)) + 1))
    swim = []
    for i in range(4):
        ph = i / 4.0 * 2 * math.pi
        swim.append(Pose(legs=(-25 + 25 * math.sin(ph), 15 - 25 * math.sin(ph)), knees=(20, 20),
                         arms=(60 + 50 * math.cos(ph), 55 + 45 * math.cos(ph + 2.0)), lean=2,
                         mouth="o", look=(1, -0.3)))
    return {
        "idle": [Pose()],
        "jump": [Pose(legs=(40, -20), knees=(70, 10), arms=(-70, 115), bob=0, mouth="open", look=(1, -0.5))],
        "squat": [Pose(squat=9, legs=(55, -45), knees=(110, -90), arms=(40, 30), look=(1, 0.5))],
        "shot": [Pose(arms=(-20, 90), legs=(14, -14), mouth="open", lean=1)],
        "die": [Pose(front=True, arms=(-150, 150), legs=(-12, 12), eyes="x", mouth="o", look=(0, 0))],
        "walk": walk,
        "swim": swim,
    }


def build(sheet):
    for variant, colours in VARIANTS.items():
        for name, frames in poses().items():
            sheet.frames("hero_%s_%s" % (variant, name), [draw(colours, pose) for pose in frames])
        sheet.new_row()


def shot(frame):
    """The hero's bouncing fire shot (16 x 16), four turning frames."""
    img, p = canvas(16, 16)
    a = frame * math.pi / 2
    pts = []
    for i in range(8):
        r = 7.5 if i % 2 == 0 else 4.5
        pts.append((8 + math.cos(a + i * math.pi / 4) * r, 8 + math.sin(a + i * math.pi / 4) * r))
    p.shape(poly(pts), "#ff7b29", depth=1, glint=0)
    p.shape(ellipse(8, 8, 3.5), "#ffe14d", outline=False, shade=False)
    p.img.set(7, 7, (255, 255, 255, 255))
    return img


def spark():
    img, p = canvas(6, 6)
    p.fill(ellipse(3, 3, 2.8), "#ffb43f")
    p.fill(ellipse(3, 3, 1.4), "#fff6b0")
    return img


def build_shots(sheet):
    sheet.frames("hero_shot", [shot(i) for i in range(4)])
    sheet.add("hero_shot_spark", spark())
