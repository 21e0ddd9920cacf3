"""The contact sheet: every sprite at game size (or enlarged) with its name under it, on a light
checker so that transparent pixels show."""

from .canvas import Image
from .font import draw_text, text_width

BG_A, BG_B = (206, 222, 236, 255), (190, 208, 226, 255)
LABEL = (34, 24, 44, 255)


def _checker(img, x, y, w, h):
    for yy in range(h):
        for xx in range(0, w, 8):
            c = BG_A if ((xx // 8) + (yy // 8)) % 2 == 0 else BG_B
            img.hspan(y + yy, x + xx, x + min(xx + 8, w), c)


def render(items, width=2048, scale=1, title=""):
    """items: (label, Image) pairs, drawn in order in rows."""
    pad, label_h = 6, 8
    cells = []
    for label, im in items:
        pic = im.scaled(scale) if scale > 1 else im
        cw = max(pic.w, text_width(label)) + pad
        cells.append((label, pic, cw, pic.h + label_h + pad))
    x, y, row_h = pad, pad + (12 if title else 0), 0
    placed = []
    for label, pic, cw, ch in cells:
        if x + cw > width:
            x, y, row_h = pad, y + row_h, 0
        placed.append((label, pic, x, y))
        x += cw
        row_h = max(row_h, ch)
    sheet = Image(width, y + row_h + pad, (250, 246, 236, 255))
    if title:
        draw_text(sheet, pad, pad, title, LABEL, 2)
    for label, pic, x, y in placed:
        _checker(sheet, x, y, pic.w, pic.h)
        sheet.blit(pic, x, y)
        draw_text(sheet, x, y + pic.h + 2, label, LABEL)
    return sheet
