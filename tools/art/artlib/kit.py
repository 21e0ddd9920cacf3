"""Pieces that many characters share: new canvases, eyes, mouths, sparkles, mirrored frames."""

from .canvas import Image, Painter, capsule, ellipse
from .colour import OUTLINE, WHITE

PUPIL = (30, 22, 40, 255)


def canvas(w, h):
    img = Image(w, h)
    return img, Painter(img)


def eye(p, cx, cy, r=3.0, look=(1, 0), kind="open", h=None):
    """A cartoon eye: white, pupil looking towards `look`, one glint pixel.
    kinds: open, closed (happy arc), x (dead), angry (with a brow), wide."""
    h = r * 1.3 if h is None else h
    if kind == "closed":
        p.fill(capsule(cx - r, cy, cx, cy - r * 0.6, 0.6).union(capsule(cx, cy - r * 0.6, cx + r, cy, 0.6)), OUTLINE)
        return
    if kind == "x":
        p.fill(capsule(cx - r, cy - r, cx + r, cy + r, 0.7), OUTLINE)
        p.fill(capsule(cx - r, cy + r, cx + r, cy - r, 0.7), OUTLINE)
        return
    p.shape(ellipse(cx, cy, r, h), WHITE, outline=True, shade=False)
    pr = max(1.0, r * (0.45 if kind == "wide" else 0.62))
    px, py = cx + look[0] * r * 0.4, cy + look[1] * h * 0.35
    p.fill(ellipse(px, py, pr, pr * 1.25), PUPIL)
    p.img.set(int(px - pr * 0.3), int(py - pr * 0.6), WHITE)
    if kind == "angry":
        d = 1 if look[0] >= 0 else -1
        p.fill(capsule(cx - r * 1.2 * d, cy - h - 1.5, cx + r * 1.1 * d, cy - h * 0.35, 1.0), OUTLINE)


def smile(p, cx, cy, w, open_mouth=False, colour=OUTLINE):
    if open_mouth:
        m = ellipse(cx, cy + w * 0.25, w * 0.55, w * 0.4)
        p.shape(m, "#a8323e", outline=True, shade=False)
        p.fill(ellipse(cx, cy + w * 0.45, w * 0.3, w * 0.18), "#ff7a8a")
        return
    p.fill(capsule(cx - w * 0.5, cy, cx, cy + w * 0.3, 0.6).union(capsule(cx, cy + w * 0.3, cx + w * 0.5, cy, 0.6)), colour)


def blush(p, cx, cy, r=1.6):
    p.fill(ellipse(cx, cy, r * 1.4, r * 0.8), (255, 120, 140, 150))


def sparkle(p, cx, cy, r, colour=WHITE):
    p.fill(capsule(cx - r, cy, cx + r, cy, 0.5), colour)
    p.fill(capsule(cx, cy - r, cx, cy + r, 0.5), colour)
