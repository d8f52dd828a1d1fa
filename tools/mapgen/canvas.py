"""A level under construction: a grid of cells carved out of solid rock.

While a level is being composed, '#' stands for masonry whose tile is chosen later by skin():
floor tops become 'a', faces that open to the right or downwards 'm' (a 16x16 tile, so nothing
spills into open space) and buried cells 'c'. Any other character is written as it is.
"""

from legend import DECORATION_SIZE, SOLID

ROCK = '#'
EMPTY = '.'


def is_solid(ch):
    return ch == ROCK or ch in SOLID


class Canvas:
    def __init__(self, rows, width):
        self.rows = rows
        self.width = width
        self.grid = [[ROCK] * width for _ in range(rows)]
        self.pictures = []  # (row, column, character) of every decoration placed

    # --- reading
    def at(self, r, c):
        if 0 <= r < self.rows and 0 <= c < self.width:
            return self.grid[r][c]
        return EMPTY

    def solid(self, r, c):
        return is_solid(self.at(r, c))

    def _check(self, r, c):
        if not (0 <= r < self.rows and 0 <= c < self.width):
            raise ValueError(f"cell ({r}, {c}) is outside the {self.rows}x{self.width} map")

    # --- writing
    def put(self, r, c, ch):
        self._check(r, c)
        self.grid[r][c] = ch

    def fill(self, r0, c0, r1, c1, ch):
        """Fills the inclusive rectangle rows r0..r1, columns c0..c1."""
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.put(r, c, ch)

    def carve(self, r0, c0, r1, c1):
        self.fill(r0, c0, r1, c1, EMPTY)

    def wall(self, r0, c0, r1, c1):
        self.fill(r0, c0, r1, c1, ROCK)

    def stamp(self, r, c, text):
        """Writes a block of text with its top-left at (r, c); a space leaves the cell unchanged."""
        lines = text.strip('\n').split('\n')
        for dr, line in enumerate(lines):
            for dc, ch in enumerate(line):
                if ch != ' ':
                    self.put(r + dr, c + dc, ch)

    def row_of(self, r, c, text):
        """Writes one row of characters starting at (r, c)."""
        for dc, ch in enumerate(text):
            if ch != ' ':
                self.put(r, c + dc, ch)

    def items(self, cells, ch):
        for r, c in cells:
            if self.at(r, c) != EMPTY:
                raise ValueError(f"'{ch}' at ({r}, {c}) would replace '{self.at(r, c)}'")
            self.put(r, c, ch)

    def decorate(self, r, c, ch):
        self.put(r, c, ch)
        self.pictures.append((r, c, ch))

    def picture_fits(self, r, c, ch):
        """A decoration fits where its whole picture falls on empty cells and on no other picture."""
        w, h = DECORATION_SIZE[ch]
        if any(self.at(rr, cc) != EMPTY or not (0 <= rr < self.rows and 0 <= cc < self.width)
               for rr in range(r, r + h) for cc in range(c, c + w)):
            return False
        for pr, pc, pch in self.pictures:
            pw, ph = DECORATION_SIZE[pch]
            if pr < r + h and r < pr + ph and pc < c + w and c < pc + pw:
                return False
        return True

    # --- finishing
    def skin(self):
        """Chooses the tile of every '#' cell from its neighbours."""
        out = [row[:] for row in self.grid]
        for r in range(self.rows):
            for c in range(self.width):
                if self.grid[r][c] != ROCK:
                    continue
                if not self.solid(r - 1, c) and r > 0:
                    out[r][c] = 'a'
                elif not (self.solid(r, c + 1) and self.solid(r + 1, c) and self.solid(r + 1, c + 1)):
                    out[r][c] = 'm'
                else:
                    out[r][c] = 'c'
        self.grid = out

    def lines(self):
        return [''.join(row) for row in self.grid]
