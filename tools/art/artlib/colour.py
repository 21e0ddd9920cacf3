"""Colours: hex parsing, mixing and the three-tone ramps that give every shape its light and shadow."""

OUTLINE = (34, 24, 44, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# Shadows lean towards violet and lights towards warm cream: the look stays cheerful, never grey.
SHADOW_TINT = (52, 28, 92)
LIGHT_TINT = (255, 248, 214)


def rgb(value, alpha=255):
    """'#rrggbb' or (r, g, b[, a]) to an RGBA tuple."""
    if isinstance(value, str):
        v = value.lstrip("#")
        return (int(v[0:2], 16), int(v[2:4], 16), int(v[4:6], 16), alpha)
    if len(value) == 3:
        return (value[0], value[1], value[2], alpha)
    return tuple(value)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (a[3],)


def shade(c, amount=0.35):
    return mix(c, SHADOW_TINT + (255,), amount)


def light(c, amount=0.35):
    return mix(c, LIGHT_TINT + (255,), amount)


def with_alpha(c, alpha):
    c = rgb(c)
    return (c[0], c[1], c[2], alpha)


class Ramp:
    """Shadow, base and light tone of one material."""

    def __init__(self, base, dark=None, bright=None):
        self.base = rgb(base)
        self.dark = rgb(dark) if dark is not None else shade(self.base)
        self.bright = rgb(bright) if bright is not None else light(self.base)

    def tone(self, i):
        return (self.dark, self.base, self.bright)[i]


def ramp(value):
    return value if isinstance(value, Ramp) else Ramp(value)
