"""Moving platforms (96 x 24 px, three units wide) and the parts of the ring and the motor.

platform_horizontal, platform_vertical, platform_vertical_multiple, platform_zigzag,
platform_ring (one of the four ring platforms), platform_ring_arm (a chain segment that repeats along
the line from the centre), platform_ring_hub, platform_gravity (falls when stood on),
platform_motor with platform_motor_wheel, trampoline_<n> (frame 0 relaxed)."""

import math

from artlib.canvas import capsule, ellipse, poly, rect, ring
from artlib.colour import OUTLINE, Ramp
from artlib.kit import canvas

W, H = 96, 24


def _plank(p, top, base, stripe):
    p.shape(rect(1, 1, W - 2, 16, 5), top, depth=3)
    p.shape(rect(6, 14, W - 12, 8, 3), base, depth=2)
    for x in range(14, W - 10, 17):
        p.fill(ellipse(x, 20, 1.5), stripe)


def _arrow(p, x, y, dx, dy, colour="#ffffff"):
    if dx:
        pts = [(x - 5 * dx, y - 4), (x + 3 * dx, y), (x - 5 * dx, y + 4)]
    else:
        pts = [(x - 4, y - 2 * dy), (x + 4, y - 2 * dy), (x, y + 3 * dy)]
    p.shape(poly(pts), colour, outline=True, shade=False)


def horizontal():
    img, p = canvas(W, H)
    _plank(p, "#ffb43f", "#b0641a", "#6b3a17")
    _arrow(p, 16, 8, -1, 0)
    _arrow(p, 80, 8, 1, 0)
    return img


def vertical():
    img, p = canvas(W, H)
    _plank(p, "#5bc0ff", "#2d6fb3", "#1c4478")
    _arrow(p, 40, 9, 0, -1)
    _arrow(p, 56, 8, 0, 1)
    return img


def multiple():
    img, p = canvas(W, H)
    _plank(p, "#b68cff", "#6e46b8", "#43287a")
    for x in (30, 48, 66):
        _arrow(p, x, 8, 0, 1)
    return img


def zigzag():
    img, p = canvas(W, H)
    _plank(p, "#6fe07a", "#2e9a4c", "#1c5e2f")
    p.fill(capsule(20, 11, 32, 5, 1.2).union(capsule(32, 5, 44, 11, 1.2)).union(capsule(44, 11, 56, 5, 1.2))
           .union(capsule(56, 5, 68, 11, 1.2)).union(capsule(68, 11, 76, 7, 1.2)), "#ffffff")
    return img


def ring_platform():
    img, p = canvas(W, H)
    _plank(p, "#ff7b8a", "#b83a52", "#6e1f33")
    p.shape(ellipse(48, 9, 5), "#ffd23f", depth=1)
    p.shape(ellipse(48, 9, 2), "#8c5a1a", outline=False)
    return img


def ring_arm():
    img, p = canvas(8, 32)
    for y in (0, 16):
        p.shape(ring(4, y + 8, 3.6, 1.6), "#aab3cc", depth=1, outline=True)
    return img


def ring_hub():
    img, p = canvas(32, 32)
    p.shape(ellipse(16, 16, 14), "#8e96b8", depth=3)
    p.shape(ellipse(16, 16, 7), "#ffd23f", depth=2)
    p.shape(ellipse(16, 16, 3), "#5a6180")
    return img


def gravity():
    img, p = canvas(W, H)
    p.shape(rect(1, 1, W - 2, 20, 4), Ramp("#c8b29a", "#8c735d", "#f2e6d6"), depth=3)
    for a, b in (((20, 2), (26, 12)), ((26, 12), (22, 20)), ((64, 2), (60, 10)), ((60, 10), (70, 19))):
        p.fill(capsule(a[0], a[1], b[0], b[1], 0.6), OUTLINE)
    for x in (40, 48, 56):
        p.shape(poly([(x - 3, 8), (x + 3, 8), (x, 14)]), "#ff4d5e", outline=True, shade=False)
    return img


def motor():
    img, p = canvas(W, H)
    _plank(p, "#c3cadb", "#6e7894", "#3e4558")
    p.shape(rect(40, 4, 16, 10, 3), "#ff8a1f", depth=1)
    return img


def motor_wheel():
    img, p = canvas(48, 48)
    p.shape(ellipse(24, 24, 22), "#6e7894", depth=3)
    p.shape(ring(24, 24, 17, 12), "#3e4558", outline=False)
    for i in range(6):
        a = math.radians(i * 60)
        p.fill(capsule(24, 24, 24 + math.cos(a) * 16, 24 + math.sin(a) * 16, 1.6), "#c3cadb")
    p.shape(ellipse(24, 24, 5), "#ff8a1f", depth=1)
    return img


def trampoline(frame):
    """Frame 0 relaxed; each later frame presses the top 10 px further down (0.3 units)."""
    img, p = canvas(64, 64)
    top = 12 + frame * 10
    p.shape(rect(6, 54, 52, 9, 3), "#3e4a66", depth=2)
    coils = 5
    span = 54 - (top + 8)
    for i in range(coils):
        y = top + 8 + span * (i + 0.5) / coils
        p.shape(ellipse(32, y, 20, max(1.5, span / coils / 2)), "#c3cadb", depth=1, glint=0)
    p.shape(rect(2, top, 60, 10, 4), Ramp("#ff4d6d", "#c72a4e", "#ffb0c0"), depth=2)
    p.fill(rect(8, top + 2, 48, 2), "#ffd0dc")
    return img


def build(sheet):
    sheet.add("platform_horizontal", horizontal())
    sheet.add("platform_vertical", vertical())
    sheet.add("platform_vertical_multiple", multiple())
    sheet.add("platform_zigzag", zigzag())
    sheet.new_row()
    sheet.add("platform_ring", ring_platform())
    sheet.add("platform_ring_arm", ring_arm())
    sheet.add("platform_ring_hub", ring_hub())
    sheet.add("platform_gravity", gravity())
    sheet.new_row()
    sheet.add("platform_motor", motor())
    sheet.add("platform_motor_wheel", motor_wheel())
    sheet.new_row()
    sheet.frames("trampoline", [trampoline(i) for i in range(4)], (0.5, 0.0))
