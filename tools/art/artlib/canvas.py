"""RGBA pictures and the shape masks drawn into them.

A Mask is a set of pixels in a bounding box. Painting a mask fills it with a colour ramp (light on
the upper left, shadow on the lower right) and can first lay a one-pixel dark outline around it, so
parts drawn one over another get the cartoon lines between them."""

import itertools
import math

from .colour import CLEAR, OUTLINE, ramp, rgb


class Image:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = bytearray(bytes(rgb(fill)) * (w * h))

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            return tuple(self.px[i:i + 4])
        return CLEAR

    def set(self, x, y, c):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = (y * self.w + x) * 4
        a = c[3]
        if a == 255:
            self.px[i:i + 4] = bytes(c)
        elif a > 0:
            p = self.px
            da = p[i + 3]
            oa = a + da * (255 - a) // 255
            if oa == 0:
                return
            for k in range(3):
                p[i + k] = (c[k] * a + p[i + k] * da * (255 - a) // 255) // oa
            p[i + 3] = oa

    def hspan(self, y, x0, x1, c):
        """Fills pixels x0 <= x < x1 of row y (opaque colours are copied, others blended)."""
        if not (0 <= y < self.h):
            return
        x0, x1 = max(0, x0), min(self.w, x1)
        if x1 <= x0:
            return
        if c[3] == 255:
            i = (y * self.w + x0) * 4
            self.px[i:i + (x1 - x0) * 4] = bytes(c) * (x1 - x0)
        else:
            for x in range(x0, x1):
                self.set(x, y, c)

    def rect(self, x, y, w, h, c):
        c = rgb(c)
        for yy in range(y, y + h):
            self.hspan(yy, x, x + w, c)

    def blit(self, src, dx, dy):
        """Draws src over this picture with its top-left at (dx, dy), blending by alpha."""
        x0, x1 = max(0, -dx), min(src.w, self.w - dx)
        if x1 <= x0:
            return
        for y in range(src.h):
            ty = y + dy
            if not (0 <= ty < self.h):
                continue
            row = y * src.w * 4
            alphas = src.px[row + x0 * 4 + 3:row + x1 * 4:4]
            x = x0
            for a, grp in itertools.groupby(alphas):
                n = len(list(grp))
                if a == 255:
                    d = (ty * self.w + x + dx) * 4
                    self.px[d:d + n * 4] = src.px[row + x * 4:row + (x + n) * 4]
                elif a:
                    for k in range(x, x + n):
                        i = row + k * 4
                        self.set(k + dx, ty, tuple(src.px[i:i + 4]))
                x += n

    def paste(self, src, dx, dy):
        """Copies src over this picture without blending (for packing sheets)."""
        for y in range(src.h):
            ty = y + dy
            if 0 <= ty < self.h and 0 <= dx and dx + src.w <= self.w:
                d = (ty * self.w + dx) * 4
                s = y * src.w * 4
                self.px[d:d + src.w * 4] = src.px[s:s + src.w * 4]

    def crop(self, x, y, w, h):
        out = Image(w, h)
        for yy in range(h):
            for xx in range(w):
                o = (yy * w + xx) * 4
                out.px[o:o + 4] = bytes(self.get(x + xx, y + yy))
        return out


    def flipped_v(self):
        out = Image(self.w, self.h)
        stride = self.w * 4
        for y in range(self.h):
            out.px[(self.h - 1 - y) * stride:(self.h - y) * stride] = self.px[y * stride:(y + 1) * stride]
        return out

    def scaled(self, f):
        """Nearest-neighbour scale by a whole factor."""
        out = Image(self.w * f, self.h * f)
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                i = (y * self.w + x) * 4
                row += self.px[i:i + 4] * f
            for k in range(f):
                o = ((y * f + k) * out.w) * 4
                out.px[o:o + len(row)] = row
        return out

    def squashed(self, fy):
        """The picture flattened to fy of its height, standing on the same bottom row."""
        out = Image(self.w, self.h)
        nh = max(1, int(round(self.h * fy)))
        for y in range(nh):
            sy = min(self.h - 1, int(y / fy))
            ty = self.h - nh + y
            out.px[ty * self.w * 4:(ty + 1) * self.w * 4] = self.px[sy * self.w * 4:(sy + 1) * self.w * 4]
        return out

    def downscaled(self, f):
        """Keeps every f-th pixel (thumbnails on the contact sheet)."""
        out = Image(self.w // f, self.h // f)
        for y in range(out.h):
            for x in range(out.w):
                i = ((y * f) * self.w + x * f) * 4
                o = (y * out.w + x) * 4
                out.px[o:o + 4] = self.px[i:i + 4]
        return out



class Mask:
    """Pixels of one shape inside the box (x0, y0, w, h)."""

    def __init__(self, x0, y0, w, h):
        self.x0, self.y0, self.w, self.h = x0, y0, max(w, 0), max(h, 0)
        self.bits = bytearray(self.w * self.h)

    def has(self, x, y):
        x -= self.x0
        y -= self.y0
        return 0 <= x < self.w and 0 <= y < self.h and self.bits[y * self.w + x] == 1

    def pixels(self):
        w = self.w
        for i, b in enumerate(self.bits):
            if b:
                yield self.x0 + i % w, self.y0 + i // w

    def union(self, other):
        x0, y0 = min(self.x0, other.x0), min(self.y0, other.y0)
        x1 = max(self.x0 + self.w, other.x0 + other.w)
        y1 = max(self.y0 + self.h, other.y0 + other.h)
        out = Mask(x0, y0, x1 - x0, y1 - y0)
        for m in (self, other):
            for x, y in m.pixels():
                out.bits[(y - y0) * out.w + (x - x0)] = 1
        return out

    @staticmethod
    def union_all(masks):
        """One mask of many shapes (cheaper than joining them two at a time)."""
        x0 = min(m.x0 for m in masks)
        y0 = min(m.y0 for m in masks)
        x1 = max(m.x0 + m.w for m in masks)
        y1 = max(m.y0 + m.h for m in masks)
        out = Mask(x0, y0, x1 - x0, y1 - y0)
        for m in masks:
            for x, y in m.pixels():
                out.bits[(y - y0) * out.w + (x - x0)] = 1
        return out

    def minus(self, other):
        out = Mask(self.x0, self.y0, self.w, self.h)
        for x, y in self.pixels():
            if not other.has(x, y):
                out.bits[(y - self.y0) * self.w + (x - self.x0)] = 1
        return out

    def rows(self):
        """Each row as an integer with one byte a pixel (bytes are 0 or 1, so | and & work bytewise)."""
        w = self.w
        return [int.from_bytes(self.bits[y * w:(y + 1) * w], "big") for y in range(self.h)]

    @staticmethod
    def from_rows(x0, y0, w, rows):
        out = Mask(x0, y0, w, len(rows))
        out.bits = bytearray(b"".join(r.to_bytes(w, "big") for r in rows))
        return out

    def dilated(self, diagonal=False):
        w2 = self.w + 2
        out = [0] * (self.h + 2)
        for y, r in enumerate(self.rows()):
            centre = r << 8
            across = (r << 16) | centre | r
            out[y + 1] |= across
            out[y] |= across if diagonal else centre
            out[y + 2] |= across if diagonal else centre
        return Mask.from_rows(self.x0 - 1, self.y0 - 1, w2, out)

    def where(self, keep):
        """The pixels for which keep(x, y) holds (clips a shape by a line or another rule)."""
        out = Mask(self.x0, self.y0, self.w, self.h)
        for x, y in self.pixels():
            if keep(x, y):
                out.bits[(y - self.y0) * self.w + (x - self.x0)] = 1
        return out


    def shifted(self, dx, dy):
        out = Mask(self.x0 + dx, self.y0 + dy, self.w, self.h)
        out.bits = bytearray(self.bits)
        return out



def _mask_from(x0, y0, x1, y1, inside):
    x0, y0 = int(math.floor(x0)), int(math.floor(y0))
    x1, y1 = int(math.ceil(x1)), int(math.ceil(y1))
    m = Mask(x0, y0, x1 - x0, y1 - y0)
    for y in range(y0, y1):
        row = (y - y0) * m.w
        for x in range(x0, x1):
            if inside(x + 0.5, y + 0.5):
                m.bits[row + x - x0] = 1
    return m


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    rx, ry = max(rx, 0.5), max(ry, 0.5)
    return _mask_from(cx - rx, cy - ry, cx + rx, cy + ry,
                      lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0)


def rect(x, y, w, h, r=0):
    """Box with corners rounded by radius r."""
    def inside(px, py):
        qx = min(px - x, x + w - px)
        qy = min(py - y, y + h - py)
        if qx < 0 or qy < 0:
            return False
        if qx >= r or qy >= r:
            return True
        return (r - qx) ** 2 + (r - qy) ** 2 <= r * r
    return _mask_from(x, y, x + w, y + h, inside)


def poly(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    n = len(points)

    def inside(px, py):
        c = False
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    return _mask_from(min(xs), min(ys), max(xs), max(ys), inside)


def capsule(x0, y0, x1, y1, r):
    """A thick line with round ends: limbs, stems, strings."""
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy

    def inside(px, py):
        t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / ll))
        qx, qy = x0 + dx * t - px, y0 + dy * t - py
        return qx * qx + qy * qy <= r * r
    return _mask_from(min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r, inside)


def ring(cx, cy, r_out, r_in):
    return _mask_from(cx - r_out, cy - r_out, cx + r_out, cy + r_out,
                      lambda x, y: r_in * r_in < (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out)


def star(cx, cy, r_out, r_in, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return poly(pts)


class Painter:
    """Paints masks into an Image: outline first, then the three-tone fill."""

    def __init__(self, image, outline=OUTLINE):
        self.img = image
        self.outline_colour = outline

    def fill(self, mask, colour):
        c = rgb(colour)
        for x, y in mask.pixels():
            self.img.set(x, y, c)

    def shape(self, mask, colour, outline=True, shade=True, depth=2, glint=1, diagonal=False):
        """Draws one part. depth: width of the shadow band on the lower right; glint: width of the
        light rim on the upper left (0 for none)."""
        if outline:
            edge = mask.dilated(diagonal)
            rows = edge.rows()
            inner = [0] + [r << 8 for r in mask.rows()] + [0]
            self._spans(edge, [e & ~i for e, i in zip(rows, inner)], [None, self.outline_colour])
        r = ramp(colour)
        if not shade:
            self._spans(mask, mask.rows(), [None, r.base])
            return
        w, h = mask.w, mask.h
        rows = mask.rows()
        ones = int.from_bytes(b"\x01" * w, "big") if w else 0

        def shifted(dx, dy):
            # Row y of the result says whether the pixel (x + dx, y + dy) is in the mask.
            out = []
            for y in range(h):
                yy = y + dy
                v = rows[yy] if 0 <= yy < h else 0
                v = (v << (8 * dx)) & ((1 << (8 * w)) - 1) if dx >= 0 else v >> (8 * -dx)
                out.append(v)
            return out

        a, b = depth // 2 + depth % 2, depth
        s1, s2 = shifted(a, b), shifted(b, a)
        dark = [m & (ones ^ (p & q)) for m, p, q in zip(rows, s1, s2)]
        if glint:
            g1, g2 = shifted(-glint, -glint), shifted(0, -glint - 1)
            bright = [m & (ones ^ (p & q)) & (ones ^ d) for m, p, q, d in zip(rows, g1, g2, dark)]
        else:
            bright = [0] * h
        tones = [m + 2 * g for m, g in zip(rows, bright)]
        # Tone bytes per pixel: 0 outside, 1 base, 3 bright; dark pixels are painted over after.
        self._spans(mask, tones, [None, r.base, None, r.bright])
        self._spans(mask, dark, [None, r.dark])

    def _spans(self, mask, rows, colours):
        w = mask.w
        for y, row in enumerate(rows):
            if not row:
                continue
            ty = mask.y0 + y
            x = mask.x0
            for k, grp in itertools.groupby(row.to_bytes(w, "big")):
                n = len(list(grp))
                c = colours[k] if k < len(colours) else None
                if c is not None:
                    self.img.hspan(ty, x, x + n, c)
                x += n
