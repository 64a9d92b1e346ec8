#!/usr/bin/env python3
"""Draws the window icon and writes it as assets/physics-test.ico.

32 x 32 pixels, 4 bits per pixel in the standard 16-colour palette, with a
transparency mask. The same pixels go to assets/physics-test.png for the
hicolor icon theme. Both are committed; run this only to change them.
"""
import math
import pathlib
import struct
import zlib

# The standard 16-colour palette, as RGB.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
RED, BLUE, CLEAR = 9, 12, None
SIZE = 32

GLYPHS = {
    "Т": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "Е": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "С": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
}
WORD = "ТЕСТ"


def draw():
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    # The letter: a wide ellipse ring, blue above its middle and red below...
    cx, cy, rx, ry = 15.5, 11.5, 14.0, 7.0
    for y in range(24):
        for x in range(SIZE):
            d = math.hypot((x + 0.5 - cx - 0.5) / rx, (y + 0.5 - cy - 0.5) / ry)
            if 0.72 <= d <= 1.0:
                px[y][x] = BLUE if y < 12 else RED
    # ...and a vertical bar through it, red above its middle and blue below.
    for y in range(24):
        for x in range(14, 18):
            px[y][x] = RED if y < 12 else BLUE
    # The word along the bottom quarter.
    x0 = (SIZE - (len(WORD) * 5 + (len(WORD) - 1) * 2)) // 2
    for i, ch in enumerate(WORD):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, cell in enumerate(row):
                if cell == "#":
                    px[24 + gy][x0 + i * 7 + gx] = RED
    return px


def ico(px):
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):  # bitmaps run bottom-up
        row = [0 if c is None else c for c in px[y]]
        xor += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (px[y][x] is None)
        mask += bits.to_bytes(4, "big")
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


def png(px):
    rows = b""
    for row in px:
        rows += b"\0" + b"".join(bytes((0, 0, 0, 0)) if c is None else bytes(PALETTE[c] + (255,)) for c in row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    assets = pathlib.Path(__file__).resolve().parent.parent / "assets"
    pixels = draw()
    (assets / "physics-test.ico").write_bytes(ico(pixels))
    (assets / "physics-test.png").write_bytes(png(pixels))
    print("physics-test.ico and physics-test.png written")
