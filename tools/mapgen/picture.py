"""Writes a map as a PNG, a few pixels per cell and one colour per kind of cell, for looking at."""

import struct
import zlib

from legend import DECORATION_SIZE, SOLID

COLOURS = {
    '.': (28, 30, 46), 'a': (176, 146, 104), 'c': (104, 96, 90), 'm': (86, 78, 74), 'h': (156, 124, 84),
    'p': (60, 230, 255), '+': (255, 230, 0), 'z': (40, 220, 60), 's': (250, 250, 250), 'o': (255, 120, 190),
    '7': (120, 160, 255), '8': (255, 160, 40), '9': (200, 90, 255), '4': (255, 30, 30), '5': (255, 140, 0),
    't': (255, 0, 80), '1': (140, 220, 255), '2': (255, 90, 20), '3': (190, 60, 220), 'n': (150, 20, 20),
}
SOLID_OTHER = (120, 110, 100)
DECORATION = (52, 56, 84)


def colour_grid(lines, width):
    grid = [[COLOURS.get(ch, SOLID_OTHER if ch in SOLID else COLOURS['.']) for ch in line[:width]]
            for line in lines]
    for r, line in enumerate(lines):
        for c, ch in enumerate(line[:width]):
            if ch in DECORATION_SIZE:
                w, h = DECORATION_SIZE[ch]
                for rr in range(r, min(r + h, len(lines))):
                    for cc in range(c, min(c + w, width)):
                        if lines[rr][cc] == '.':
                            grid[rr][cc] = DECORATION
    return grid


def write_png(path, lines, width, scale=3):
    grid = colour_grid(lines, width)
    raw = bytearray()
    for row in grid:
        line = bytearray()
        for rgb in row:
            line.extend(bytes(rgb) * scale)
        for _ in range(scale):
            raw.append(0)
            raw.extend(line)
    h, w = len(grid) * scale, width * scale

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(bytes(raw), 9)))
        f.write(chunk(b'IEND', b''))
