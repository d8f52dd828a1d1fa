"""Level 2, the Drowned Keep: timing over deadly ground, ceiling traps, fire and two guards.

Route: from the start hall (floor row 73, top left) a shaft of ledges leads down to the patrol
hall (floor row 97) where two guards walk between turn markers; a hole in its floor drops into
the cellar below, where the first key lies beyond four pits. Past the checkpoint the great pit
opens: twelve stepping stones over deadly ground, with ceiling traps and lightning hanging over
the jumps. Across it a four-storey tower is climbed by alternating shafts, each storey a run of
fire, ceiling traps or lightning; the second key waits in the side room of its top storey. The
upper gallery (floor row 49) leads west: a corridor of ceiling traps, seven pits, saws, a tall
chamber of ledges with the third key, and the exit door above the start.
"""

from canvas import Canvas
from parts import (arc, checkpoint, crusher, deco, door, dress, fires, hall, hang, item, lightning, line, pit,
                   platform, put_all, saw, stand)

ROWS, WIDTH = 144, 303
START_FLOOR = 73
PATROL = 97    # the patrol hall, the great pit's stones and the tower's base storey
CELLAR = 109
GALLERY = 49

# The patrol hall as the level was first drawn: rows 93..100, columns 92..139.
PATROL_HALL = """
................................................
.....................................AM.......AM
...............................s..............p.
.....5..........4........4..5...................
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaai....h......h
...................................cF...........
...................................cnnnnnnnnnnnn
...................................maaaaaaaaaaaa
"""

STONES = list(range(132, 210, 7))     # 132, 139, ..., 209: single blocks over the great pit


def build():
    cv = Canvas(ROWS, WIDTH)
    start_hall(cv)
    shaft(cv)
    patrol_hall(cv)
    cellar(cv)
    great_pit(cv)
    cv.stamp(93, 92, PATROL_HALL)
    tower(cv)
    crusher_corridor(cv)
    pit_run(cv)
    key_chamber(cv)
    west_gallery(cv)
    door_hall(cv)
    for floor, ceiling, c0, c1 in ((START_FLOOR, 60, 2, 40), (PATROL, 88, 56, 91), (CELLAR, 97, 70, 91),
                                   (GALLERY, 37, 2, 249)) + tuple((f, f - 12, 250, 297) for f in STOREYS):
        dress(cv, floor, ceiling, c0, c1)
    return cv


def start_hall(cv):
    """Columns 2-47: the start, a first pair of fire traps, the way into the shaft."""
    hall(cv, 2, 40, 60, START_FLOOR)
    fires(cv, START_FLOOR, [22, 23])
    put_all(cv, line(71, 12, 18, 3) + line(71, 28, 36, 8))
    put_all(cv, [(68, 22)])
    stand(cv, START_FLOOR, 4, 'W')
    deco(cv, 66, 14, 'Q')
    deco(cv, 66, 30, 'Q')
    hang(cv, 60, 25, 'V')


def shaft(cv):
    """Columns 41-58: ledges down from the start hall to the patrol hall, alternately left and
    right three rows apart, so the way is open in both directions."""
    cv.carve(61, 41, 96, 58)
    for row in (73, 79, 85, 91):
        platform(cv, row, 41, 47, '#')
    for row in (76, 82, 88):
        platform(cv, row, 52, 58, '#')
    cv.wall(94, 52, 96, 55)             # the last step stands on the hall floor
    fires(cv, 85, [44])
    put_all(cv, [(77, 44), (80, 55), (89, 43), (92, 53)])
    hang(cv, 60, 49, 'A')


def patrol_hall(cv):
    """Columns 56-127, floor row 97: the guards' hall; a hole in the floor leads to the cellar."""
    hall(cv, 56, 127, 88, PATROL)
    cv.carve(97, 59, 97, 65)
    put_all(cv, line(95, 70, 88, 6))
    fires(cv, PATROL, [76])
    stand(cv, PATROL, 69, 'W')
    stand(cv, PATROL, 83, 'X')


def cellar(cv):
    """Columns 59-126 under the patrol hall, floor row 109: steps down, four pits, the first key."""
    cv.carve(98, 59, 108, 126)
    cv.wall(100, 59, 108, 61)           # steps down from under the hole
    cv.wall(103, 62, 108, 65)
    cv.wall(106, 66, 108, 69)
    for c0 in (79, 90, 101, 111):
        pit(cv, c0, c0 + 4, CELLAR)
        put_all(cv, arc(CELLAR, c0 - 1, c0 + 5)[1:-1])
    fires(cv, CELLAR, [86, 97, 108])
    item(cv, 107, 123, '+')
    item(cv, 107, 120, 'o')
    put_all(cv, [(101, 63), (104, 67)])
    deco(cv, 103, 83, 'Q')
    deco(cv, 103, 105, 'Q')


def great_pit(cv):
    """Columns 128-215: stepping stones over deadly ground; ceiling traps and lightning hang over
    some of the jumps, so each leap is timed."""
    cv.carve(88, 128, 98, 215)
    cv.fill(99, 128, 99, 215, 'n')
    for c in STONES:
        cv.put(PATROL, c, 'h')
    for c in (156, 170, 184, 198):
        cv.put(88, c, '3')
    for c in (142, 191):
        cv.put(88, c, '1')
    put_all(cv, [(95, c) for c in STONES[2::2]])
    put_all(cv, [(91, 150), (91, 177), (91, 205)])
    item(cv, 91, 163, 'o')
    for c in range(147, 203, 9):        # the patrol hall's arcade carries on over the pit
        deco(cv, 94, c, 'A')
        deco(cv, 94, c + 1, 'M')


STOREYS = (97, 85, 73, 61, 49)


def tower(cv):
    """Columns 216-297: the base storey past the pit, then four storeys climbed by shafts at
    alternate ends (right, left, right, left)."""
    hall(cv, 216, 297, 85, PATROL)
    for floor in STOREYS[1:]:
        hall(cv, 250, 297, floor - 12, floor)
    checkpoint(cv, PATROL, 222)
    item(cv, 96, 240, '9')
    put_all(cv, line(95, 228, 236, 4) + line(95, 246, 270, 12))
    for lower, upper, right in ((97, 85, True), (85, 73, False), (73, 61, True), (61, 49, False)):
        shaft_ledges(cv, lower, upper, right)
    storey_85(cv)
    storey_73(cv)
    storey_61(cv)
    storey_49(cv)


def shaft_ledges(cv, lower, upper, right):
    """Ledges three rows apart up one end of a storey, and the opening in the floor above."""
    near, far = ((292, 297), (282, 287)) if right else ((250, 255), (260, 265))
    platform(cv, lower - 3, *near, '#')
    platform(cv, lower - 6, *far)
    platform(cv, lower - 9, *near)
    # The opening starts right past the far ledge, so a body leaving it is clear at once.
    opening = (far[1] + 1, 297) if right else (250, far[0] - 1)
    cv.carve(upper, opening[0], upper, opening[1])
    put_all(cv, [(lower - 8, far[0] + 2)])


def storey_85(cv):
    """Walked right to left: fire and two ceiling traps hanging from lintels."""
    for c in (278, 270):
        cv.wall(74, c, 79, c + 1)
        crusher(cv, 85, c)
    fires(cv, 85, [284, 272, 260])
    put_all(cv, [(83, 281), (83, 269), (83, 263)])
    deco(cv, 75, 283, 'Q')


def storey_73(cv):
    """Walked left to right: two lightning traps on lintels and fire between them."""
    for c in (267, 277):
        cv.wall(62, c, 65, c)
        lightning(cv, 73, c)
    fires(cv, 73, [262, 275, 287])
    put_all(cv, [(71, 272), (71, 282)])
    deco(cv, 63, 258, 'Q')


def storey_61(cv):
    """Walked right to left: an extra life on a step, then fire and two ceiling traps."""
    cv.wall(58, 281, 60, 283)
    item(cv, 57, 282, 'o')
    for c in (274, 264):
        cv.wall(50, c, 55, c + 1)
        crusher(cv, 61, c)
    fires(cv, 61, [278, 269])
    put_all(cv, [(59, 271), (59, 261)])
    stand(cv, 61, 285, 'X')


def storey_49(cv):
    """The top storey: a side room east of the shaft with the second key behind two fire traps."""
    fires(cv, GALLERY, [270, 282])
    item(cv, 47, 294, '+')
    put_all(cv, [(47, 266), (47, 276), (47, 288)])
    stand(cv, GALLERY, 273, 'W')


def crusher_corridor(cv):
    """Columns 215-248 of the upper gallery: a low corridor with four ceiling traps; a shield
    charm and the last checkpoint before it."""
    hall(cv, 2, 249, 37, GALLERY)
    checkpoint(cv, GALLERY, 246)
    item(cv, 47, 244, '7')
    cv.wall(38, 214, 44, 242)
    for c in (238, 231, 224, 217):
        crusher(cv, GALLERY, c)
    put_all(cv, [(47, 235), (47, 228), (47, 221)])


def pit_run(cv):
    """Columns 143-213: seven pits of deadly ground with fire on some of the ground between."""
    item(cv, 47, 212, '8')
    for c0 in range(203, 142, -10):
        pit(cv, c0, c0 + 5, GALLERY)
        put_all(cv, [(44, c0 + 2)])
    fires(cv, GALLERY, [200, 180, 160])
    put_all(cv, [(47, 190), (47, 170), (47, 150)])


def key_chamber(cv):
    """Columns 112-132: a tall chamber of ledges rising to the third key; saws on the floor
    either side of it."""
    cv.carve(28, 112, 37, 132)
    cv.wall(46, 118, 48, 121)
    platform(cv, 43, 125, 129)
    platform(cv, 40, 115, 119)
    platform(cv, 37, 125, 129)
    platform(cv, 34, 114, 120)
    item(cv, 32, 116, '+')
    item(cv, 47, 114, '9')
    put_all(cv, [(41, 127), (38, 117), (35, 127), (32, 119)])
    saw(cv, GALLERY, 137)
    saw(cv, GALLERY, 105)
    put_all(cv, [(45, 136), (45, 138), (45, 104), (45, 106)])
    deco(cv, 29, 121, 'M')


def west_gallery(cv):
    """Columns 40-100: fire in pairs and a shelf with an extra life."""
    fires(cv, GALLERY, [94, 93, 80, 79, 66, 65])
    cv.wall(46, 56, 48, 58)
    platform(cv, 43, 48, 52)
    item(cv, 42, 50, 'o')
    put_all(cv, [(47, 98), (47, 86), (47, 72), (41, 49), (41, 51)])
    for c in (70, 84):
        deco(cv, 39, c, 'A')
        deco(cv, 39, c + 1, 'M')


def door_hall(cv):
    """Columns 2-39: the exit door, above the start hall."""
    door(cv, GALLERY, 12)
    put_all(cv, line(47, 20, 36, 8))
    stand(cv, GALLERY, 3, 'W')
    deco(cv, 43, 22, 'Q')
