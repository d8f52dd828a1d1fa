"""Level 1, the Gatehouse: a gentle walk that teaches running, jumping, taking pick-ups and
reading the first traps, and ends with the one thing it asks the player to learn: a stone in
the middle of a pit too wide to jump.

Route: the player drops into the entrance hall at the bottom left (floor row 141) and climbs
east out of it: two steps up, a drop into the ledge room with the first fire trap, the pit hall
(three pits of growing width between floors at two heights), a step up into the saw corridor,
down into the guard hall with its patrol and the low passage of two ceiling traps, a quiet climb
up a shaft to the lightning gate and down a stair of fire traps. At the right end a tower is climbed ledge by
ledge to a landing with the second key, and the upper gallery (floor rows 103 to 111) leads back
west, down a step at a time: fire, a first plain pit, the pit with the stepping stone, saws,
ledges up through the ceiling into the loft with the third key, the loft's own fire run and a
stair down to the exit door above the entrance.
Keys: on the block after the pit hall, on the tower's landing, in the loft.
Checkpoints: before the guard hall, at the tower's foot past the fire stair, on the tower's landing and just
past the stepping stone: each stands where the way ahead is quiet for a while, and none is far
behind the hardest jump before it. The speed charms lie in the guard hall and the jump charms west of the
stone, so no charm, nor the two together, carries a jump over the whole pit.
"""

from canvas import ROCK, Canvas
from parts import (checkpoint, crusher, deco, door, fires, hang, item, lightning, line, patrol, platform, put_all,
                   saw, stand)

ROWS, WIDTH = 143, 303
GATE = 117  # the floor of the lightning gate, at the top of the climb


def room(cv, c0, c1, floor, ceiling):
    """Open space over columns c0..c1 between a ceiling row and a floor row, both left solid."""
    cv.carve(ceiling + 1, c0, floor - 1, c1)


def deadly_pit(cv, c0, c1, ceiling, bottom):
    """A gap over columns c0..c1 opened from under the ceiling down to deadly ground lying on
    row bottom + 1: the row `bottom` holds the deadly ground."""
    cv.carve(ceiling + 1, c0, bottom - 1, c1)
    cv.fill(bottom, c0, bottom, c1, 'n')
    cv.wall(bottom + 1, c0, bottom + 1, c1)


def arc(floor, c0, c1, lift=3):
    """Diamonds along a running jump from column c0 to c1 off a floor row."""
    span = max(1, c1 - c0)
    cells = []
    for c in range(c0, c1 + 1, 2):
        u = (c - c0) / span
        cells.append((floor - 3 - round(4 * u * (1 - u) * lift), c))
    return cells


def ornament(cv, floor, ceiling, c0, c1, every, first=0, kinds='QT'):
    """Torches along a room at head height and banners from its ceiling between them, at a
    spacing of the room's own, wherever their pictures fall on empty cells."""
    for i, c in enumerate(range(c0 + 2 + first, c1 - 2, every)):
        torch = kinds[i % len(kinds)]
        if floor - ceiling > 8 and cv.picture_fits(floor - 7, c, torch):
            cv.decorate(floor - 7, c, torch)
        banner = c + every // 2
        if floor - ceiling > 9 and cv.solid(ceiling, banner) and cv.picture_fits(ceiling + 1, banner, 'V'):
            cv.decorate(ceiling + 1, banner, 'V')


def build():
    cv = Canvas(ROWS, WIDTH)
    entrance(cv)
    ledge_room(cv)
    pit_hall(cv)
    saw_corridor(cv)
    guard_hall(cv)
    lightning_gate(cv)
    fire_stair(cv)
    tower(cv)
    gallery_east(cv)
    stepping_stone(cv)
    saw_gallery(cv)
    loft(cv)
    door_hall(cv)
    dressing(cv)
    return cv


# --- the lower halls, walked east --------------------------------------------------------------

def entrance(cv):
    """Columns 2-34: the start on floor row 141, a step up to 139 and another to 136."""
    room(cv, 2, 16, 141, 127)
    room(cv, 17, 25, 139, 127)
    room(cv, 26, 34, 136, 125)
    put_all(cv, line(139, 10, 14))
    put_all(cv, line(137, 18, 22))
    put_all(cv, [(134, 23)])
    stand(cv, 141, 3, 'W')
    deco(cv, 129, 13, 'Q')


def ledge_room(cv):
    """Columns 35-60: a higher step, a drop into the room of the first fire trap, a ledge with an
    extra life over the drop."""
    room(cv, 35, 41, 134, 124)
    room(cv, 42, 60, 138, 126)
    platform(cv, 131, 43, 47)
    item(cv, 129, 45, 'o')
    put_all(cv, line(132, 36, 40))
    put_all(cv, [(128, 43), (128, 47)])
    fires(cv, 138, [56])                # clear of where the jump off the ledge comes down
    put_all(cv, [(134, 54), (133, 56), (134, 58)])
    stand(cv, 138, 48, 'X')


def pit_hall(cv):
    """Columns 61-100: three pits of growing width, the ground between them at two heights, then
    a block with the first key."""
    room(cv, 61, 64, 138, 127)          # room to land from the ledge short of the first pit
    deadly_pit(cv, 65, 68, 127, 140)
    room(cv, 69, 73, 136, 127)
    deadly_pit(cv, 74, 78, 127, 140)
    room(cv, 79, 85, 138, 127)
    deadly_pit(cv, 86, 91, 127, 140)
    room(cv, 92, 100, 136, 125)
    put_all(cv, arc(138, 63, 70))
    put_all(cv, arc(136, 72, 80))
    put_all(cv, arc(138, 84, 93))
    put_all(cv, [(134, 71), (136, 82)])
    cv.wall(135, 95, 135, 98)
    item(cv, 131, 96, '+')
    put_all(cv, [(132, 94)])
    hang(cv, 127, 70, 'V')
    hang(cv, 127, 82, 'V')
    deco(cv, 128, 74, 'B')


def saw_corridor(cv):
    """Columns 101-147: a low corridor a step up from the pit hall, three saws to jump and three
    pairs of fire traps. The first saw stands alone, far enough from the first fires that its
    jump is learnt by itself; then saw and fire follow each other."""
    room(cv, 101, 147, 135, 127)
    item(cv, 133, 103, '7')
    for c in (105, 123, 134):
        saw(cv, 135, c)
        put_all(cv, [(131, c - 1), (131, c + 1)])
    fires(cv, 135, [116, 117, 128, 129, 139, 140])
    put_all(cv, [(133, 110), (133, 113), (133, 120), (133, 126), (133, 143)])
    deco(cv, 128, 105, 'T')
    deco(cv, 128, 139, 'T')


def guard_hall(cv):
    """Columns 148-199: down into the hall of the first patrol, ledges to dodge it, then a low
    passage with two ceiling traps."""
    room(cv, 148, 175, 138, 121)
    room(cv, 176, 183, 138, 123)
    checkpoint(cv, 135, 145)
    cv.wall(136, 148, 137, 153)         # a step down into the hall, so the guard is seen first
    patrol(cv, 138, 154, 178, [166])
    # Ledges two rows up, clear of the guard's head: wait on one while it passes beneath.
    platform(cv, 136, 155, 159)
    platform(cv, 136, 166, 170)
    platform(cv, 136, 176, 180)
    put_all(cv, [(134, 156), (134, 158), (134, 167), (134, 169), (132, 163)])
    put_all(cv, [(134, 151)])
    item(cv, 134, 157, '8')
    item(cv, 136, 181, '8')
    room(cv, 184, 195, 138, 133)
    crusher(cv, 138, 186)
    crusher(cv, 138, 192)
    put_all(cv, [(136, 185), (136, 191)])
    hang(cv, 121, 152, 'A')
    deco(cv, 123, 161, 'E')
    hang(cv, 123, 181, 'A')


# The climb past the ceiling traps: from the foot of a shaft a floor below the hall, ledges up at
# alternate sides to the gate.
CLIMB = [(138, 208, 211), (135, 200, 203), (132, 208, 211), (129, 200, 203), (126, 208, 211), (123, 200, 203),
         (120, 208, 211)]
# The fire stair: (first column, last column, floor) of each step down from the gate towards the
# tower, two rows apart, so that no drop onto a fire's step lands out of sight.
FIRE_STAIR = [(226, 233, 119), (234, 242, 121), (243, 251, 123), (252, 261, 125)]


def lightning_gate(cv):
    """Columns 196-225: past the ceiling traps a quiet climb, seven ledges up a shaft, to a
    corridor under a lightning trap: the climb is the breath between the traps behind and the
    ones ahead."""
    cv.carve(113, 196, 140, 199)        # under the stepping stone's pit, which keeps its floor
    cv.carve(110, 200, 140, 213)
    for row, c0, c1 in CLIMB:
        platform(cv, row, c0, c1)
    room(cv, 214, 225, GATE, 109)
    lightning(cv, GATE, 222)
    put_all(cv, [(139, 205), (133, 201), (115, 216)])


def fire_stair(cv):
    """Columns 226-261: a stair of four steps down towards the tower, fire on the lower three; the
    last step ends over the tower's foot, a drop down and a jump up from its lowest ledges."""
    for c0, c1, floor in FIRE_STAIR:
        room(cv, c0, c1, floor, 109)
    for c0, c1, floor in FIRE_STAIR[1:]:
        fires(cv, floor, [c0 + 5, c0 + 6])
        put_all(cv, [(floor - 5, c0 + 5), (floor - 2, c0 + 2)])
    put_all(cv, [(117, 227), (117, 231), (123, 259), (122, 261)])
    stand(cv, 139, 288, 'W')            # in the tower, clear of the checkpoint


TOWER_STEPS = [  # (row, first column, last column), climbed from the bottom
    (136, 275, 281), (133, 285, 291), (130, 277, 280), (127, 267, 272), (124, 276, 279),
    (121, 284, 289), (118, 275, 280), (115, 267, 272), (112, 276, 281), (109, 284, 289),
    (106, 275, 279),
]
LANDING = 103  # the floor of the tower's landing and of the gallery's east end


def tower(cv):
    """Columns 262-298: a tower climbed ledge by ledge from floor row 139 to its landing, where
    the second key lies, a checkpoint stands and the upper gallery begins."""
    cv.carve(91, 262, 138, 298)
    cv.wall(LANDING, 262, LANDING + 1, 271)  # the landing, a slab jutting from the west wall
    checkpoint(cv, 139, 265)            # at the foot, past the fire stair: the climb ahead is quiet
    for row, c0, c1 in TOWER_STEPS:
        platform(cv, row, c0, c1)
    checkpoint(cv, LANDING, 267)
    for row, c0, c1 in TOWER_STEPS[1:-1:3]:
        put_all(cv, [(row - 2, c0 + 2)])
    item(cv, 112, 269, 'o')
    item(cv, LANDING - 2, 264, '+')
    put_all(cv, [(104, 278)])
    deco(cv, 95, 263, 'E')
    deco(cv, 128, 293, 'Q')
    deco(cv, 110, 294, 'T')
    deco(cv, 96, 290, 'Q')


# --- the upper gallery, walked west ---------------------------------------------------------

def gallery_east(cv):
    """Columns 214-261: the gallery leaves the landing over two pairs of fire traps, steps down
    and crosses a first, plain pit."""
    room(cv, 236, 261, LANDING, 92)
    fires(cv, LANDING, [253, 252, 246, 245])
    put_all(cv, [(101, 256), (101, 249), (101, 242), (101, 238)])
    room(cv, 222, 235, 105, 94)         # two rows down, so the pit beyond is seen before landing
    deadly_pit(cv, 226, 230, 94, 108)
    put_all(cv, arc(105, 224, 232))
    room(cv, 200, 221, 108, 96)
    put_all(cv, line(106, 210, 218, 4))
    stand(cv, 108, 212, 'Z')


STONE = range(189, 197)  # the stepping stone's top, eight cells wide, in a pit of columns 185..199
PIER = range(191, 194)   # what it stands on: its lips overhang the deadly ground


def stepping_stone(cv):
    """Columns 165-199: the test: a pit fifteen cells wide, too wide to clear in one jump, with a
    stone eight cells wide in its middle, room to land and gather for the second jump; the last
    checkpoint stands just past it. The jumps clear three and four cells of pit, well within a
    running jump, so the test is the stop on the stone, not a jump at the edge of reach."""
    deadly_pit(cv, 185, 199, 96, 110)
    for c in PIER:
        cv.put(110, c, ROCK)            # the stone stands on a pier, not on deadly ground
        cv.put(109, c, ROCK)
    for c in STONE:
        cv.put(108, c, 'h')
    put_all(cv, [(104, 197), (103, 195), (103, 190), (104, 188)])
    put_all(cv, [(105, 193)])
    room(cv, 165, 184, 108, 96)
    checkpoint(cv, 108, 176)
    put_all(cv, line(106, 168, 182, 3))


def saw_gallery(cv):
    """Columns 102-164: a step down, two saws on the floor, and the block and ledges that climb
    through the ceiling towards the loft."""
    room(cv, 102, 164, 111, 99)
    item(cv, 109, 158, '7')
    saw(cv, 111, 146)
    saw(cv, 111, 133)
    put_all(cv, [(107, 145), (107, 147), (107, 132), (107, 134)])
    cv.wall(109, 117, 110, 120)
    platform(cv, 106, 110, 113)
    platform(cv, 103, 103, 106)
    put_all(cv, [(107, 118), (104, 111), (101, 104)])
    hang(cv, 99, 150, 'A')
    hang(cv, 99, 138, 'V')


def loft(cv):
    """Columns 44-113, rows 88-100: the loft, open above the saw gallery, with the third key; its
    west end runs past fire traps and over a block with an extra life on it."""
    room(cv, 92, 113, 100, 87)          # open over the saw gallery where its floor stops
    cv.wall(100, 92, 102, 101)          # the loft floor's east end, over the gallery's wall
    room(cv, 44, 91, 100, 88)
    item(cv, 98, 96, '+')
    item(cv, 98, 99, '9')
    put_all(cv, [(98, 94), (96, 98)])
    fires(cv, 100, [87, 86, 71, 70, 60])
    put_all(cv, [(98, 90), (95, 86), (98, 83), (95, 70), (98, 74), (98, 66), (95, 60), (98, 57)])
    cv.wall(98, 77, 99, 81)            # a low block to climb over, an extra life on it
    item(cv, 96, 79, 'o')
    put_all(cv, [(95, 77), (95, 81)])
    deco(cv, 90, 64, 'E')


STAIR = [(40, 43, 103), (36, 39, 106), (32, 35, 109), (28, 31, 112), (24, 27, 115)]


def door_hall(cv):
    """Columns 2-43: a stair of five steps down from the loft to the exit door, above the
    entrance."""
    for c0, c1, floor in STAIR:
        room(cv, c0, c1, floor, 88)
    room(cv, 2, 23, 118, 104)
    door(cv, 118, 9)
    for c0, c1, floor in STAIR[1:]:
        put_all(cv, [(floor - 2, (c0 + c1) // 2)])
    item(cv, 101, 41, '9')
    put_all(cv, line(116, 13, 21, 4))
    item(cv, 115, 19, '9')
    stand(cv, 118, 2, 'W')
    deco(cv, 108, 16, 'Q')


def dressing(cv):
    """Torches and banners, spaced by each room's own measure."""
    for floor, ceiling, c0, c1, every, first in (
            (141, 127, 2, 16, 7, 6), (136, 125, 26, 34, 9, 0), (138, 126, 42, 60, 8, 3),
            (138, 127, 79, 85, 5, 0), (138, 121, 148, 183, 9, 1), (120, 109, 226, 261, 7, 2),
            (LANDING, 92, 236, 261, 7, 1), (105, 94, 222, 235, 13, 0), (108, 96, 165, 221, 11, 2),
            (111, 99, 102, 164, 9, 4), (100, 88, 44, 91, 13, 3), (118, 104, 2, 23, 8, 4)):
        ornament(cv, floor, ceiling, c0, c1, every, first)
