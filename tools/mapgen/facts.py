"""What the game expects of each built-in map, and the checks that hold a map to it.

Every check raises MapFault with the level and the cell at fault; nothing is written unless all
three maps pass.

    python3 tools/mapgen/facts.py --dump   prints the facts the game holds too, one a line; the
                                           game's tests compare them with its own
"""

import sys

sys.dont_write_bytecode = True  # run on its own, it still leaves no caches in the source folder

from legend import DECORATION_SIZE, FOOTPRINT, LEGEND, SOLID  # noqa: E402

CELL = 48
BODY_W, BODY_H = 100.8, 144.0

# The game's physics, as the reachability search follows it: ticks of 400 microseconds, gravity
# added to the vertical speed each tick, the standing jump's speed and the speed at the start.
TICK_US = 400
GRAVITY = 0.0005
JUMP_SPEED = -0.324
START_SPEED = 0.1

GAMEPLAY = 'p+zso789' '45t123n'

# Exact number of each gameplay character per level.
COUNTS = {
    1: dict(zip(GAMEPLAY, [116, 3, 1, 4, 3, 2, 2, 3, 1, 2, 5, 1, 22, 2, 32])),
    2: dict(zip(GAMEPLAY, [82, 3, 1, 3, 4, 1, 1, 2, 2, 2, 2, 4, 26, 12, 150])),
    3: dict(zip(GAMEPLAY, [118, 3, 1, 5, 3, 2, 3, 1, 3, 4, 3, 7, 40, 11, 7])),
}

ROWS = {1: 143, 2: 144, 3: 144}
WIDTH = 303
LONG_ROWS = {3: {120: 309, 121: 378}}  # the extra cells are empty

# The player's body at the start, top-left in world pixels.
START = {1: (300.0, 6600.0), 2: (300.0, 3300.0), 3: (300.0, 540.0)}

# Level 2, rows 93..100, columns 92..139: the patrol hall with its checkpoint and the first pit.
EXCERPT_ROW, EXCERPT_COL = 93, 92
EXCERPT = [
    "................................................",
    ".....................................AM.......AM",
    "...............................s..............p.",
    ".....5..........4........4..5...................",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaai....h......h",
    "...................................cF...........",
    "...................................cnnnnnnnnnnnn",
    "...................................maaaaaaaaaaaa",
]

# Pictures that a player could take for a trap: the fireplace's flames burn at the height of a
# fire trap's. None stands within CHECKPOINT_CLEAR columns of a checkpoint, where a player comes
# back after a death and looks first.
HAZARD_LOOKALIKES = {'W'}
CHECKPOINT_CLEAR = 6

# The characters, solid tiles, decorations and trap footprints are the game's own (legend.py reads
# them from its table); a footprint is (top, depth, left, width) for the rows top to top + depth - 1
# below the trap and the columns left to left + width - 1.
DECORATIONS = set(DECORATION_SIZE)


def footprint(trap, r, c):
    top, depth, left, width = FOOTPRINT[trap]
    return [(r + dr, c + dc) for dr in range(top, top + depth) for dc in range(left, left + width)]


class MapFault(Exception):
    pass


def covered(start, extent):
    """Cells a world range covers: from start // 48 while index < (start + extent) / 48."""
    first = int(start // CELL)
    last = first
    while (last + 1) < (start + extent) / CELL:
        last += 1
    return range(first, last + 1)


class Checker:
    def __init__(self, level, lines):
        self.level = level
        self.lines = lines
        self.width = len(lines[1]) if len(lines) > 1 else 0

    def fault(self, message):
        raise MapFault(f"level {self.level}: {message}")

    def cell(self, r, c):
        if 0 <= r < len(self.lines) and 0 <= c < self.width and c < len(self.lines[r]):
            return self.lines[r][c]
        return '.'

    def solid(self, r, c):
        return self.cell(r, c) in SOLID

    def cells_of(self, ch):
        return [(r, c) for r, line in enumerate(self.lines) for c, x in enumerate(line[:self.width]) if x == ch]

    def run_all(self, counts=True):
        self.dimensions()
        self.characters()
        if counts:
            self.counts()
        if self.level == 2:
            self.excerpt()
        self.enemies()
        self.start_floor()
        self.placements()
        self.decorations()
        self.enclosed()

    def dimensions(self):
        rows = ROWS[self.level]
        if len(self.lines) != rows:
            self.fault(f"{len(self.lines)} rows, expected {rows}")
        long_rows = LONG_ROWS.get(self.level, {})
        for r, line in enumerate(self.lines):
            expected = long_rows.get(r, WIDTH)
            if len(line) != expected:
                self.fault(f"row {r} is {len(line)} long, expected {expected}")
            if len(line) > WIDTH and set(line[WIDTH:]) != {'.'}:
                self.fault(f"row {r} holds something beyond column {WIDTH - 1}")

    def characters(self):
        for r, line in enumerate(self.lines):
            for c, ch in enumerate(line):
                if ch not in LEGEND:
                    self.fault(f"character '{ch}' at ({r}, {c}) is not in the legend")

    def counts(self):
        text = ''.join(line[:self.width] for line in self.lines)
        for ch, expected in COUNTS[self.level].items():
            found = text.count(ch)
            if found != expected:
                self.fault(f"{found} '{ch}' cells, expected {expected}")

    def excerpt(self):
        for dr, want in enumerate(EXCERPT):
            r = EXCERPT_ROW + dr
            got = self.lines[r][EXCERPT_COL:EXCERPT_COL + len(want)]
            if got != want:
                self.fault(f"excerpt row {r} reads '{got}', expected '{want}'")

    def enemies(self):
        for r, c in self.cells_of('4'):
            row = self.lines[r][:self.width]
            left = row.rfind('5', 0, c)
            right = row.find('5', c)
            if left < 0 or right < 0:
                self.fault(f"enemy at ({r}, {c}) has no turn marker on both sides in its row")
            if right - c < 2:
                self.fault(f"enemy at ({r}, {c}) starts overlapping its right marker")
            for x in range(left, right + 1):
                if not self.solid(r + 1, x):
                    self.fault(f"enemy at ({r}, {c}): no floor under column {x} of its walk")
                if self.solid(r, x):
                    self.fault(f"enemy at ({r}, {c}): its walk runs through a wall at column {x}")

    def start_floor(self):
        x, y = START[self.level]
        cols = covered(x, BODY_W)
        rows = covered(y, BODY_H)
        for r in rows:
            for c in cols:
                if self.solid(r, c):
                    self.fault(f"the start body overlaps solid ({r}, {c})")
        floor = rows[-1] + 1
        while not any(self.solid(floor, c) for c in cols):
            floor += 1
            if floor >= len(self.lines):
                self.fault("no floor under the start position")
        for r in range(floor - 3, floor):
            for c in cols:
                if self.cell(r, c) in 'nt0':
                    self.fault(f"the start landing at floor row {floor} touches a hazard")
        self.start_floor_row = floor

    def placements(self):
        rules = [
            ('z', lambda r, c: self.solid(r + 1, c), "the door needs a floor directly below"),
            ('s', lambda r, c: self.solid(r + 2, c) and not self.solid(r + 1, c),
             "an obelisk stands two rows above the floor"),
            ('s', self.respawn_ok, "the player comes back beside an obelisk: keep three columns clear"),
            ('2', lambda r, c: self.solid(r + 1, c), "a fire trap sits on a floor"),
            ('n', lambda r, c: self.solid(r + 1, c), "deadly ground lies on a floor"),
            ('1', self.lightning_ok, "a lightning trap hangs from a ceiling over five empty cells"),
            ('3', self.ceiling_trap_ok, "a ceiling trap hangs from a ceiling over an empty 2x3 block"),
            ('t', self.saw_ok, "the cell below a saw turns deadly: it must be empty or floor"),
        ]
        for ch, ok, why in rules:
            for r, c in self.cells_of(ch):
                if not ok(r, c):
                    self.fault(f"'{ch}' at ({r}, {c}): {why}")

    def respawn_ok(self, r, c):
        # The body comes back with its top 30 px above the obelisk's cell, over three columns.
        return all(not self.solid(rr, cc) and self.cell(rr, cc) not in 'nt3'
                   for rr in (r - 1, r, r + 1) for cc in (c, c + 1, c + 2))

    def lightning_ok(self, r, c):
        return self.solid(r - 1, c) and all(self.cell(*cell) == '.' for cell in footprint('1', r, c))

    def ceiling_trap_ok(self, r, c):
        # The block is two cells wide: the ceiling must hold it over both.
        return (all(self.solid(r - 1, cc) for cc in (c, c + 1)) and
                all(self.cell(*cell) == '.' for cell in footprint('3', r, c)))

    def saw_ok(self, r, c):
        return all(self.cell(*cell) == '.' or self.cell(*cell) in SOLID for cell in footprint('t', r, c))

    def decorations(self):
        owner = {}
        for r, line in enumerate(self.lines):
            for c, ch in enumerate(line[:self.width]):
                if ch not in DECORATIONS:
                    continue
                w, h = DECORATION_SIZE[ch]
                for rr in range(r, r + h):
                    for cc in range(c, c + w):
                        if (rr, cc) in owner and not self.allowed_overlap(owner[(rr, cc)], (r, c)):
                            o = owner[(rr, cc)]
                            self.fault(f"decoration '{ch}' at ({r}, {c}) overlaps '{self.cell(*o)}' at {o}")
                        owner[(rr, cc)] = (r, c)
        for r, c in self.cells_of('s'):
            for pr, pc in set(owner.values()):
                ch = self.cell(pr, pc)
                w, h = DECORATION_SIZE[ch]
                beside = pc - CHECKPOINT_CLEAR <= c + 2 and c - CHECKPOINT_CLEAR <= pc + w - 1
                if ch in HAZARD_LOOKALIKES and beside and pr <= r + 2 and r - 3 <= pr + h - 1:
                    self.fault(f"decoration '{ch}' at ({pr}, {pc}) stands beside the checkpoint at ({r}, {c}) "
                               "and looks like a trap")

    def allowed_overlap(self, a, b):
        # A pillar beside an arch, as in the patrol hall: the arcade repeats every nine columns.
        # The patrol hall itself is kept exactly as first drawn.
        pair = {self.cell(*a), self.cell(*b)}
        return pair == {'A', 'M'} or (self.level == 2 and self.in_excerpt(*a) and self.in_excerpt(*b))

    @staticmethod
    def in_excerpt(r, c):
        return EXCERPT_ROW <= r < EXCERPT_ROW + len(EXCERPT) and EXCERPT_COL <= c < EXCERPT_COL + len(EXCERPT[0])

    def enclosed(self):
        last = len(self.lines) - 1
        for c in range(self.width):
            if not (self.solid(0, c) and self.solid(last, c)):
                self.fault(f"column {c} is open at the top or bottom edge of the map")
        for r in range(len(self.lines)):
            if not (self.solid(r, 0) and self.solid(r, self.width - 1)):
                self.fault(f"row {r} is open at the left or right edge of the map")


def check(level, lines, counts=True):
    checker = Checker(level, lines)
    checker.run_all(counts)
    return checker


def dump():
    print(f"cell {CELL!r}")
    print(f"body {BODY_W!r} {BODY_H!r}")
    print(f"tick {TICK_US!r}")
    print(f"gravity {GRAVITY!r}")
    print(f"jump {JUMP_SPEED!r}")
    print(f"startspeed {START_SPEED!r}")
    for level, (x, y) in sorted(START.items()):
        print(f"start {level} {x!r} {y!r}")
    print(f"solid {''.join(sorted(SOLID))}")
    print(f"legend {''.join(sorted(LEGEND))}")
    for ch, (w, h) in sorted(DECORATION_SIZE.items()):
        print(f"decoration {ch} {w} {h}")
    for ch, (top, depth, left, width) in sorted(FOOTPRINT.items()):
        print(f"footprint {ch} {top} {depth} {left} {width}")


if __name__ == '__main__':
    if sys.argv[1:] != ['--dump']:
        sys.exit("usage: facts.py --dump")
    dump()
