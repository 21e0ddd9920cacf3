"""Minimal PNG writer: RGBA in, palette or truecolour PNG out, no timestamps, so equal pictures give equal bytes."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, rgba):
    """Encodes RGBA bytes (row-major, 4 bytes a pixel) as PNG bytes.

    Pictures with at most 256 colours are written as palette PNGs (much smaller for pixel art)."""
    if len(rgba) != width * height * 4:
        raise ValueError("pixel buffer does not match %dx%d" % (width, height))
    words = memoryview(bytes(rgba)).cast("I")
    colours = sorted(set(words))
    if len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        indices = bytes([index[w] for w in words])
        raw = b"".join(b"\0" + indices[y * width:(y + 1) * width] for y in range(height))
        packed = b"".join(struct.pack("<I", c) for c in colours)
        palette = b"".join(packed[i * 4:i * 4 + 3] for i in range(len(colours)))
        alpha = bytes(packed[i * 4 + 3] for i in range(len(colours)))
        header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
        chunks = [_chunk(b"IHDR", header), _chunk(b"PLTE", palette)]
        if any(a != 255 for a in alpha):
            chunks.append(_chunk(b"tRNS", alpha.rstrip(b"\xff") or b"\xff"))
    else:
        stride = width * 4
        data = bytes(rgba)
        raw = b"".join(b"\0" + data[y * stride:(y + 1) * stride] for y in range(height))
        header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
        chunks = [_chunk(b"IHDR", header)]
    chunks.append(_chunk(b"IDAT", zlib.compress(raw, 9)))
    chunks.append(_chunk(b"IEND", b""))
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks)
