#!/usr/bin/env python3
"""Draws the spin button's arrow glyphs: 9 x 6, 16 colours, a black triangle
7 pixels wide at its base and 4 rows high on the olive transparent colour."""
import struct
import sys

WIDTH, HEIGHT = 9, 6
OLIVE, BLACK = 1, 0
PALETTE = [(0, 0, 0), (128, 128, 0)] + [(0, 0, 0)] * 14  # (r, g, b)


def rows(pointing_up):
    # Row r of the triangle (0 = tip) covers 4 - r .. 4 + r.
    triangle = [[BLACK if abs(x - 4) <= r else OLIVE for x in range(WIDTH)] for r in range(4)]
    blank = [OLIVE] * WIDTH
    top_down = [blank] + (triangle if pointing_up else triangle[::-1]) + [blank]
    return top_down


def bmp(top_down):
    stride = ((WIDTH * 4 + 31) // 32) * 4
    pixels = b""
    for row in reversed(top_down):
        nibbles = row + [0] * (stride * 2 - WIDTH)
        pixels += bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, len(nibbles), 2))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    offset = 14 + len(header) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + palette + pixels


if __name__ == "__main__":
    folder = sys.argv[1]
    open(f"{folder}/spin_up.bmp", "wb").write(bmp(rows(True)))
    open(f"{folder}/spin_down.bmp", "wb").write(bmp(rows(False)))
