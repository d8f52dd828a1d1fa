"""Pieces the levels are built from: halls, floors, pits, traps and trails of pick-ups.

Rows are counted from the top, columns from the left, both inclusive in every range. A "floor"
is the row of solid cells a body stands on: the body then fills the three rows above it.
"""

from canvas import ROCK


def hall(cv, c0, c1, ceiling, floor):
    """An open space between a ceiling row and a floor row (both stay solid)."""
    cv.carve(ceiling + 1, c0, floor - 1, c1)


def ground(cv, c0, c1, floor, thick=1):
    cv.wall(floor, c0, floor + thick - 1, c1)


def platform(cv, row, c0, c1, tile='h'):
    cv.fill(row, c0, row, c1, tile)


def pit(cv, c0, c1, walk, stones=()):
    """A gap in the walkway with deadly ground two rows down, as in the patrol hall of the
    second level; stones are columns of single blocks left standing at walkway height."""
    cv.carve(walk, c0, walk + 1, c1)
    cv.fill(walk + 2, c0, walk + 2, c1, 'n')
    cv.wall(walk + 3, c0, walk + 3, c1)
    for c in stones:
        cv.put(walk + 2, c, ROCK)  # the stone stands on a pier, not on deadly ground
        cv.put(walk + 1, c, ROCK)
        cv.put(walk, c, 'h')


def line(row, c0, c1, step=2):
    return [(row, c) for c in range(c0, c1 + 1, step)]


def arc(floor, c0, c1):
    """Diamonds along the path of a running jump from column c0 to c1 off a floor row."""
    span = max(1, c1 - c0)
    cells = []
    for c in range(c0, c1 + 1, 2):
        u = (c - c0) / span
        lift = round(4 * u * (1 - u) * 3)  # up to three rows above head height
        cells.append((floor - 3 - lift, c))
    return cells


def put_all(cv, cells, ch='p'):
    cv.items(cells, ch)


def checkpoint(cv, floor, c):
    cv.put(floor - 2, c, 's')


def door(cv, floor, c):
    cv.put(floor - 1, c, 'z')


def fires(cv, floor, cols):
    for c in cols:
        cv.put(floor - 1, c, '2')


def saw(cv, floor, c):
    """A saw standing on the floor; the floor cell under it turns into a deadly slot."""
    cv.put(floor - 1, c, 't')


def lightning(cv, floor, c):
    """A lightning trap hanging six rows above the floor: its bolt spans the whole height."""
    cv.put(floor - 7, c, ROCK)
    cv.put(floor - 6, c, '1')


def crusher(cv, floor, c):
    """A ceiling trap four rows above the floor: its block reaches down to the floor."""
    cv.put(floor - 5, c, ROCK)
    cv.put(floor - 5, c + 1, ROCK)
    cv.put(floor - 4, c, '3')


def patrol(cv, floor, left, right, starts):
    cv.put(floor - 1, left, '5')
    cv.put(floor - 1, right, '5')
    for c in starts:
        cv.put(floor - 1, c, '4')


def item(cv, r, c, ch):
    cv.items([(r, c)], ch)


def deco(cv, r, c, ch):
    """A picture on the back wall with its top-left corner at (r, c)."""
    cv.decorate(r, c, ch)


# Furniture stands with the bottom of its picture on the floor: the fireplace is 84 art pixels
# tall with its jambs ending 4 above its bottom edge, the others are 64 tall.
STANDING_ROWS = {'W': 5, 'X': 4, 'Z': 4, 'v': 4, 'C': 4}


def stand(cv, floor, c, ch):
    cv.decorate(floor - STANDING_ROWS[ch], c, ch)


def hang(cv, ceiling, c, ch):
    """Chains, lanterns and beams hang from the ceiling row's underside."""
    if not cv.solid(ceiling, c):
        raise ValueError(f"'{ch}' at column {c} would hang from nothing under row {ceiling}")
    cv.decorate(ceiling + 1, c, ch)


def dress(cv, floor, ceiling, c0, c1, every=11):
    """Torches along a hall, above head height, and banners hung from its ceiling between them,
    wherever their pictures fall on empty cells and clear of the other pictures."""
    for i, c in enumerate(range(c0 + 2, c1 - 2, every)):
        torch = 'QT'[i % 2]
        if floor - ceiling > 8 and cv.picture_fits(floor - 7, c, torch):
            cv.decorate(floor - 7, c, torch)
        banner = c + every // 2
        if floor - ceiling > 9 and cv.solid(ceiling, banner) and cv.picture_fits(ceiling + 1, banner, 'V'):
            cv.decorate(ceiling + 1, banner, 'V')
