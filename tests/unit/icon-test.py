#!/usr/bin/env python3
"""Draws the programs' icon with tools/make-icon.py and reads it back: it must carry 16, 20, 24,
32 and 48 pixel bitmaps of 32 bits and a 256 pixel PNG, each as its directory entry says.

    icon-test.py MAKE-ICON.py
"""
import struct
import subprocess
import sys
import tempfile

EXPECTED = [16, 20, 24, 32, 48, 256]
PNG_SIGNATURE = b'\x89PNG\r\n\x1a\n'


def images(data):
    """(size, bits, bytes) for each entry of the icon's directory."""
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    assert (reserved, kind) == (0, 1), 'not an icon file'
    for i in range(count):
        width, height, _, _, _, bits, length, offset = struct.unpack_from('<BBBBHHII', data, 6 + 16 * i)
        assert width == height, f'entry {i} is not square'
        assert offset + length <= len(data), f'entry {i} runs past the end'
        yield width or 256, bits, data[offset:offset + length]


def check(size, bits, image):
    assert bits == 32, f'{size}: {bits} bits'
    if image.startswith(PNG_SIGNATURE):
        assert image[12:16] == b'IHDR', f'{size}: no PNG header'
        width, height, depth, colour = struct.unpack_from('>IIBB', image, 16)
        assert (width, height, depth, colour) == (size, size, 8, 6), f'{size}: PNG {width}x{height}'
        return 'png'
    header, width, height, _, depth = struct.unpack_from('<IiiHH', image, 0)
    # A bitmap entry counts its height twice: the colour rows and the mask rows.
    assert (header, width, height, depth) == (40, size, 2 * size, 32), f'{size}: bitmap header'
    return 'bmp'


def main():
    with tempfile.NamedTemporaryFile(suffix='.ico') as icon:
        subprocess.run([sys.executable, sys.argv[1], icon.name], check=True)
        data = open(icon.name, 'rb').read()
    found = {}
    for size, bits, image in images(data):
        found[size] = check(size, bits, image)
    assert sorted(found) == EXPECTED, f'sizes {sorted(found)}'
    assert found[256] == 'png' and all(found[s] == 'bmp' for s in EXPECTED[:-1]), str(found)
    print('sizes', ' '.join(f'{s}:{found[s]}' for s in EXPECTED))


if __name__ == '__main__':
    main()
