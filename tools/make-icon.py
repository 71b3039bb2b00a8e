#!/usr/bin/env python3
"""Draws the calculator's icon and writes it as a Windows .ico file: 16, 20, 24, 32 and 48 pixels
as 32-bit bitmaps, and 256 pixels as PNG, as Windows keeps its large images.

    make-icon.py OUTPUT.ico

A blue tile with a rising line of prices on it, drawn with the standard library alone.
"""
import math
import struct
import sys
import zlib

# The price line, in units of the tile (0 to 1, y downwards).
LINE = [(0.16, 0.74), (0.38, 0.52), (0.54, 0.64), (0.84, 0.26)]
TILE = (0x1f, 0x4e, 0xa8)   # blue
EDGE = (0x12, 0x2e, 0x66)   # darker border
INK = (0xff, 0xff, 0xff)    # the line
CORNER = 0.18               # corner radius of the tile


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def tile_coverage(x, y):
    """How far inside the rounded tile the point lies, in tile units (negative: outside)."""
    qx = max(abs(x - 0.5) - (0.5 - CORNER), 0.0)
    qy = max(abs(y - 0.5) - (0.5 - CORNER), 0.0)
    inner = min(max(abs(x - 0.5) - (0.5 - CORNER), abs(y - 0.5) - (0.5 - CORNER)), 0.0)
    return CORNER - (math.hypot(qx, qy) + inner)


def pixel(size, column, row, samples=4):
    """The colour of one pixel, as (r, g, b, a), averaged over samples x samples points."""
    width = max(1.5, size / 10.0) / size   # line width in tile units
    edge = 1.0 / size
    red = green = blue = alpha = 0.0
    for i in range(samples):
        for j in range(samples):
            x = (column + (i + 0.5) / samples) / size
            y = (row + (j + 0.5) / samples) / size
            inside = tile_coverage(x, y)
            if inside < 0:
                continue
            colour = EDGE if inside < edge else TILE
            line = min(distance_to_segment(x, y, *LINE[k], *LINE[k + 1]) for k in range(len(LINE) - 1))
            if line < width / 2:
                colour = INK
            red += colour[0]
            green += colour[1]
            blue += colour[2]
            alpha += 255
    count = samples * samples
    if alpha == 0:
        return (0, 0, 0, 0)
    covered = alpha / 255
    return (round(red / covered), round(green / covered), round(blue / covered), round(alpha / count))


# Above this size, a pixel is small enough in the tile for fewer samples to smooth it.
LARGE = 64
SIZES = [16, 20, 24, 32, 48, 256]
PNG_FROM = 256


def rows_of(size):
    samples = 2 if size > LARGE else 4
    return [[pixel(size, c, r, samples) for c in range(size)] for r in range(size)]


def png(size):
    """The image as a PNG file: 8-bit RGBA rows, each without a filter."""
    raw = b''.join(b'\0' + bytes(v for p in row for v in p) for row in rows_of(size))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


def image(size):
    """BITMAPINFOHEADER, bottom-up BGRA pixels, then the 1-bit AND mask; PNG when large."""
    if size >= PNG_FROM:
        return png(size)
    rows = rows_of(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for c, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[c // 8] |= 0x80 >> (c % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def main():
    if sys.argv[1:] in (['--help'], ['-h']):
        print(__doc__.strip())
        return
    if len(sys.argv) != 2:
        sys.exit('usage: make-icon.py OUTPUT.ico')
    sizes = SIZES
    images = [image(size) for size in sizes]
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b''
    for size, data in zip(sizes, images):
        side = size % 256  # 0 stands for 256
        entries += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], 'wb') as out:
        out.write(directory + entries + b''.join(images))


if __name__ == '__main__':
    main()
