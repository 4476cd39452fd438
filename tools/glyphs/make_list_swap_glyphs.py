#!/usr/bin/env python3
"""Writes the list selector's button glyphs resources/add.bmp, addall.bmp, sub.bmp, suball.bmp.

Each is a 20 x 20 bitmap of 16 colours (the standard palette): black triangles on silver, which
a speed button takes as transparent (its bottom-left pixel). "ADD" is one triangle pointing
right, "ADDALL" two; "SUB" and "SUBALL" point left. Run from the source root:
tools/glyphs/make_list_swap_glyphs.py
"""
import struct

SIZE = 20
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]  # RGB
BLACK, SILVER = 0, 7
TOP, HEIGHT = 4, 11  # rows 4 .. 14; the tip is on row 9


def triangle(picture, left):
    """A triangle pointing right whose flat side is column `left`, six columns wide."""
    for i in range(HEIGHT):
        for x in range(min(i, HEIGHT - 1 - i) + 1):
            picture[TOP + i][left + x] = BLACK


def glyph(lefts, mirrored):
    picture = [[SILVER] * SIZE for _ in range(SIZE)]
    for left in lefts:
        triangle(picture, left)
    if mirrored:
        picture = [list(reversed(row)) for row in picture]
    return picture


def bmp_bytes(picture):
    stride = (SIZE * 4 + 31) // 32 * 4
    rows = b""
    for row in reversed(picture):  # bottom row first
        packed = bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
        rows += packed + bytes(stride - len(packed))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(rows), 2835, 2835, 16, 16)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    return header + info + palette + rows


GLYPHS = {"add": ([7], False), "addall": ([3, 10], False), "sub": ([7], True),
          "suball": ([3, 10], True)}

if __name__ == "__main__":
    for name, (lefts, mirrored) in GLYPHS.items():
        with open(f"resources/{name}.bmp", "wb") as f:
            f.write(bmp_bytes(glyph(lefts, mirrored)))
