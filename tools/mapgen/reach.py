"""Coarse reachability: where can the player's body get to, and can every collectable be taken?

The body is 3 cells wide by 3 tall on the grid (100.8 x 144 px always covers three columns).
Horizontal positions are quarter cells (12 px, one frame of running at 60 fps, a little under
the real 12.5). Vertically each jump and fall is integrated frame by frame with the game's own
rule (gravity added, then the move), with a slightly weaker jump (see JUMP). A head bump ends the rise
and the body falls from under the ceiling; pushing into a wall in mid-air counts as failing.
Fire, lightning, ceiling traps and enemies are passable (a matter of timing); deadly ground,
saws, the cell under a saw and the ceiling trap's own cell always kill. Power-ups and crouching
are not used, so whatever this finds reachable needs none of them.

Positions are bit sets over a row (bit 4c + q: body left at 48c + 2 + 12q), so whole floors are
moved at once. Standing places form segments (a walkable run on one floor); jumps and falls
from each segment give the edges of a graph that is then searched.
"""

from facts import BODY_H, CELL, GRAVITY, JUMP_SPEED, SOLID, START_SPEED, TICK_US, covered, footprint
from legend import ALWAYS_DEADLY_BELOW, DEADLY

TICKS = 1e6 / 60 / TICK_US      # ticks in a 60 fps frame
# The game jumps with JUMP_SPEED: 197 px high at 60 fps, 184 px at 30 fps. The search jumps a
# little weaker (179 px, 362 px through the air), so what it finds holds on a slow machine too and
# no route needs a four-row step.
JUMP = -0.31
assert JUMP_SPEED < JUMP < 0, "the search must not jump higher than the game"
SUB = 4                           # positions per cell
VIEW_BELOW = 5                    # floor rows visible below the feet of a standing player

_SPREAD = [sum(1 << (4 * i + q) for i in range(8) if b >> i & 1 for q in range(4)) for b in range(256)]
_SHRINK = [sum(1 << i for i in range(4) if (b >> (4 * i)) & 15) for b in range(1 << 16)]


def expand(colmask):
    out, k = 0, 0
    while colmask:
        out |= _SPREAD[colmask & 255] << (32 * k)
        colmask >>= 8
        k += 1
    return out


def shrink(posmask):
    out, k = 0, 0
    while posmask:
        out |= _SHRINK[posmask & 0xFFFF] << (4 * k)
        posmask >>= 16
        k += 1
    return out


def runs(mask):
    """Maximal runs of set bits, as masks."""
    out = []
    while mask:
        low = mask & -mask
        run = ((mask + low) ^ mask) & mask
        out.append(run)
        mask &= ~run
    return out


class Segment:
    def __init__(self, ident, floor, mask):
        self.id = ident
        self.floor = floor
        self.mask = mask
        self.edges = set()
        self.touched = {}
        self.blind_deaths = []

    def columns(self):
        cols = shrink(self.mask)
        first = (cols & -cols).bit_length() - 1
        return first, cols.bit_length() + 1  # leftmost and rightmost column the body covers

    def __repr__(self):
        a, b = self.columns()
        return f"floor row {self.floor}, columns {a}..{b}"


class Reach:
    def __init__(self, lines, width, start):
        self.lines = lines
        self.rows = len(lines)
        self.width = width
        self.full = (1 << (width + 3)) - 1
        self.pos_full = (1 << (SUB * width)) - 1
        self.solid = [0] * self.rows
        self.deadly = [0] * self.rows
        for r, line in enumerate(lines):
            for c, ch in enumerate(line[:width]):
                if ch in SOLID:
                    self.solid[r] |= 1 << c
                if ch in DEADLY:
                    self.deadly[r] |= 1 << c
                if ch in ALWAYS_DEADLY_BELOW:
                    for rr, cc in footprint(ch, r, c):
                        if rr < self.rows:
                            self.deadly[rr] |= 1 << cc
        self._cache = {}
        self.build_segments()
        self.start_segments = self.find_start(start)
        for seg in self.segments:
            self.explore(seg)

    # --- masks over columns, bit c meaning "a body whose left column is c"
    def row_solid(self, r):
        return self.solid[r] if 0 <= r < self.rows else 0

    def row_deadly(self, r):
        return self.deadly[r] if 0 <= r < self.rows else 0

    @staticmethod
    def all3(m):
        return m & (m >> 1) & (m >> 2)

    @staticmethod
    def any3(m):
        return m | (m >> 1) | (m >> 2)

    def cached(self, key, make):
        if key not in self._cache:
            self._cache[key] = make()
        return self._cache[key]

    def free(self, r0, r1):
        """Positions where a body over rows r0..r1 touches neither solid nor deadly cells."""
        def make():
            m = self.full
            for r in range(r0, r1 + 1):
                m &= ~(self.row_solid(r) | self.row_deadly(r))
            return expand(self.all3(m & self.full)) & self.pos_full
        return self.cached(('free', r0, r1), make)

    def unsolid(self, r0, r1):
        def make():
            m = self.full
            for r in range(r0, r1 + 1):
                m &= ~self.row_solid(r)
            return expand(self.all3(m & self.full)) & self.pos_full
        return self.cached(('unsolid', r0, r1), make)

    def harmless(self, r0, r1):
        def make():
            m = self.full
            for r in range(r0, r1 + 1):
                m &= ~self.row_deadly(r)
            return expand(self.all3(m & self.full)) & self.pos_full
        return self.cached(('harmless', r0, r1), make)

    def support(self, r):
        return self.cached(('support', r), lambda: expand(self.any3(self.row_solid(r))) & self.pos_full)

    def stand(self, floor):
        return self.free(floor - 3, floor - 1) & self.support(floor)

    def headroom(self, floor):
        return ~self.support(floor - 4) & self.pos_full

    # --- segments
    def build_segments(self):
        self.segments = []
        self.by_floor = {}
        for floor in range(3, self.rows):
            for run in runs(self.stand(floor)):
                seg = Segment(len(self.segments), floor, run)
                self.segments.append(seg)
                self.by_floor.setdefault(floor, []).append(seg)
                self.touch(seg, run, floor - 3, floor - 1)

    def touch(self, seg, positions, r0, r1):
        cols = shrink(positions)
        cols = cols | (cols << 1) | (cols << 2)
        for r in range(max(r0, 0), min(r1, self.rows - 1) + 1):
            seg.touched[r] = seg.touched.get(r, 0) | cols

    def segments_hit(self, floor, positions):
        return [s for s in self.by_floor.get(floor, []) if s.mask & positions]

    def find_start(self, start):
        x, y = start
        c = int(x // CELL)
        q = min(SUB - 1, max(0, int((x - c * CELL - 2) // 12)))
        probe = Segment(-1, None, 0)
        landings = self.flight(probe, y, START_SPEED, 1 << (SUB * c + q), steer=False)
        return {s for floor, pos in landings for s in self.segments_hit(floor, pos)}

    # --- flights
    def flight(self, seg, y, vy, positions, steer=True):
        """Jumps or falls from the given positions; returns [(floor row, landed positions)]."""
        landings = []
        bottom = self.rows * CELL
        while positions and y < bottom:
            if steer:
                # The game moves sideways first, at the old height: a wall there stops the body.
                rows = covered(y, BODY_H)
                moved = (positions << 1) | (positions >> 1)
                positions |= moved & self.free(rows[0], rows[-1])
            vy += TICKS * GRAVITY
            y += vy * TICKS * 2
            rows = covered(y, BODY_H)
            r0, r1 = rows[0], rows[-1]
            if vy < 0:
                # A head against a ceiling stops the rise; the body then falls from under it.
                bumped = positions & ~self.unsolid(r0, r0) & self.harmless(r0, r0) & self.free(r0 + 1, r1)
                if bumped:
                    landings += self.flight(seg, (r0 + 1) * CELL, 0.0, bumped, steer)
                positions &= self.free(r0, r1)
                self.touch(seg, positions, r0, r1)
                continue
            alive = positions & self.harmless(r0, r1)
            if positions & ~alive:
                seg.blind_deaths.append((r1, positions & ~alive))
            positions = alive
            self.touch(seg, positions, r0, r1)
            stopped = 0
            for floor in range(r0 + 1, r1 + 1):
                hit = positions & self.unsolid(r0, floor - 1) & self.support(floor) & ~stopped
                if hit:
                    stopped |= hit
                    landed = hit & self.free(floor - 3, floor - 1)
                    if landed:
                        landings.append((floor, landed))
            positions &= ~stopped & self.free(r0, r1)
        return landings

    def explore(self, seg):
        floor = seg.floor
        top = floor * CELL - BODY_H
        jumps = self.flight(seg, top, JUMP, seg.mask & self.headroom(floor))
        edge = ((seg.mask << 1) | (seg.mask >> 1)) & ~seg.mask & self.free(floor - 3, floor - 1) & self.pos_full
        falls = self.flight(seg, top, 0.0, edge) if edge else []
        for landing_floor, positions in jumps + falls:
            for other in self.segments_hit(landing_floor, positions):
                if other is not seg:
                    seg.edges.add(other.id)
        # A walk off this floor's edge straight into a hazard the player cannot see from the edge.
        seg.blind_deaths = [(r, p) for r, p in seg.blind_deaths if r - floor > VIEW_BELOW]

    # --- searches
    def forward(self, sources):
        seen = set(sources)
        todo = list(sources)
        while todo:
            s = todo.pop()
            for t in self.segments[s].edges:
                if t not in seen:
                    seen.add(t)
                    todo.append(t)
        return seen

    def backward(self, targets):
        back = {}
        for seg in self.segments:
            for t in seg.edges:
                back.setdefault(t, []).append(seg.id)
        seen = set(targets)
        todo = list(targets)
        while todo:
            s = todo.pop()
            for t in back.get(s, []):
                if t not in seen:
                    seen.add(t)
                    todo.append(t)
        return seen

    def touching(self, r, c):
        return {seg.id for seg in self.segments if seg.touched.get(r, 0) >> c & 1}


ITEMS = 'p+o789sz'


def report(lines, width, start):
    """Runs the search; returns (problems, notes) as lists of text lines."""
    reach = Reach(lines, width, start)
    problems, notes = [], []
    if not reach.start_segments:
        return ["the start position lands nowhere"], notes
    reachable = reach.forward({s.id for s in reach.start_segments})
    home = reach.backward({s.id for s in reach.start_segments})
    notes.append(f"{len(reach.segments)} standing segments, {len(reachable)} reachable from the start")

    missed = {}
    finishers = []
    for r, line in enumerate(lines):
        for c, ch in enumerate(line[:width]):
            if ch not in ITEMS:
                continue
            who = reach.touching(r, c)
            if not who & reachable:
                missed.setdefault(ch, []).append((r, c))
            if ch in '+z':
                finishers.append(((r, c), ch, who))
    for ch, cells in missed.items():
        problems.append(f"unreachable '{ch}': {cells}")

    for cell, ch, who in finishers:
        able = reach.backward(who)
        stuck = [reach.segments[s] for s in reachable - able]
        if stuck:
            problems.append(f"from {len(stuck)} reachable places the {'key' if ch == '+' else 'door'} at {cell} "
                            f"can no longer be reached, e.g. {stuck[:3]}")
    oneway = [reach.segments[s] for s in reachable - home]
    if oneway:
        notes.append(f"{len(oneway)} reachable places have no way back to the start (one-way drops), "
                     f"e.g. {oneway[:4]}")
    notes.append(missed_diamonds(reach, lines, width, reachable))
    blind = [seg for seg in reach.segments if seg.id in reachable and seg.blind_deaths]
    for seg in blind:
        rows = sorted({r for r, _ in seg.blind_deaths})
        problems.append(f"a fall from {seg} meets a hazard out of view (rows {rows[:4]})")
    return problems, notes


def missed_diamonds(reach, lines, width, reachable):
    """How many diamonds a person who missed one can still go back for: from every place one
    jump or drop beyond the places it is taken from, some way leads back to one of them."""
    total, recoverable = 0, 0
    for r, line in enumerate(lines):
        for c, ch in enumerate(line[:width]):
            if ch != 'p':
                continue
            total += 1
            takers = reach.touching(r, c) & reachable
            onward = {t for s in takers for t in reach.segments[s].edges} - takers
            recoverable += bool(takers) and onward <= reach.backward(takers)
    return f"{recoverable} of {total} diamonds can still be reached by a person who missed one and went on"
