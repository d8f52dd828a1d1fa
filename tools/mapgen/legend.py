"""The game's cell legend, read from its C++ table (src/level/TileLegend.h), so that the generator
and its checks know the same characters as the game: which are solid, which are decorations and
how many cells their pictures cover, which a map may hold, which kill at a touch, and the cells
each trap makes deadly (and which traps keep those deadly all the time).
"""

import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, '..', '..', 'src', 'level')


def _read(name):
    with open(os.path.join(SOURCE, name), encoding='utf-8') as f:
        return f.read()


def _number(text, name):
    found = re.search(rf'\b{name} = (\d+);', text)
    if not found:
        raise ValueError(f"WorldGeometry.h: no {name}")
    return int(found.group(1))


def _named_cells(text):
    block = re.search(r'namespace Cell \{(.*?)\n\}', text, re.S)
    if not block:
        raise ValueError("TileLegend.h: no namespace Cell")
    return dict(re.findall(r"(\w+) = '(.)'", block.group(1)))


def _rows(text):
    """Each row of cellKinds as its character and the text of its chained parts."""
    block = re.search(r'cellKinds\[\] = \{\n(.*?)\n\};', text, re.S)
    if not block:
        raise ValueError("TileLegend.h: no cellKinds table")
    named = _named_cells(text)
    body = '\n'.join(line for line in block.group(1).splitlines() if not line.strip().startswith('//'))
    starts = [m.start() for m in re.finditer(r"^\s*kind\(", body, re.M)]
    rows = []
    for start, end in zip(starts, starts[1:] + [len(body)]):
        row = body[start:end]
        head = re.match(r"\s*kind\((?:Cell::(\w+)|'(.)')", row)
        rows.append((named[head.group(1)] if head.group(1) else head.group(2), row))
    if not rows:
        raise ValueError("TileLegend.h: cellKinds has no rows")
    return rows


def _numbers(found):
    return tuple(int(x) for x in found.groups()[-4:])


def read():
    text = _read('TileLegend.h')
    art_cell = _number(_read('WorldGeometry.h'), 'cellArtPixels')
    solid, decorations, legend, footprints, deadly, always = set(), {}, set(), {}, set(), set()
    for ch, row in _rows(text):
        if '.notInMaps()' in row:
            continue
        legend.add('.' if ch == ' ' else ch)
        if re.match(r'[^)]*Effect::Deadly\)', row):
            deadly.add(ch)
        if 'TrapRun::Always' in row:
            always.add(ch)
        tile = re.search(r'\.tile\((solidTile|decorTile), \{(\d+), (\d+), (\d+), (\d+)\}\)', row)
        if tile and tile.group(1) == 'solidTile':
            solid.add(ch)
        elif tile:
            _, _, w, h = _numbers(tile)
            decorations[ch] = (math.ceil(w / art_cell), math.ceil(h / art_cell))
        writes = re.search(r'\.writes\(TrapRun::\w+, \{(\d+), (\d+), (\d+), (\d+)\}\)', row)
        if writes:
            footprints[ch] = _numbers(writes)
    return solid, decorations, legend, footprints, deadly, always


SOLID, DECORATION_SIZE, LEGEND, FOOTPRINT, DEADLY, ALWAYS_DEADLY_BELOW = read()
