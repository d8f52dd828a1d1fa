"""Level 2, the Drowned Keep: every fire in the keep burns to one beat.

The level teaches one idea, tests it and then twists it: a fire trap flares for a moment on a
steady beat, and all of them flare together, so a player who stands beside one, watches it die
down and walks through can do the same anywhere. Every fire stands under a low arch with just
room to walk, so it is passed that way and no other. The start hall shows it three times on open
floor with room to stand between the fires; the fire gallery in the west tests it three times in
a row; then two pairs of fires share an arch each, both flames passed on one beat. Every other
hazard is first met alone on safe floor, a checkpoint close behind: deadly ground in a pit of
the patrol hall's floor, a saw at the end of the great pit's causeway, a ceiling trap and a
lightning bolt in the tower's base; the storeys then combine them with fire. Between the hard passages there is quiet
floor to get one's breath back: the causeway over the great pit's chasm, the walk to the third
key.

Route: from the start hall (floor row 73, top left) a zigzag of ledges leads down to the patrol
hall (floor row 97), past a pit of deadly ground, where the first key lies on a block before the
guards' beat; they are jumped under a high vault, to the checkpoint before the great pit:
stepping stones over deadly ground, then a causeway. Past it the tower's base hall holds its
lessons and three fires, then a checkpoint; four storeys are climbed by shafts at alternate
ends, one or two traps a storey, to the second key and the last checkpoint at the head of the
upper gallery (floor row 49), which leads west: a low corridor of ceiling traps, four narrow
pits, the third key on a block under a tall chamber of ledges, the fire gallery, and a step up
to the exit door above the start. The undercroft under the patrol hall, the top storey's side
room and the chamber are there to be explored, for extra lives and diamonds.
"""

from canvas import Canvas
from parts import (checkpoint, crusher, deco, door, dress, fires, hall, hang, item, lightning, line, pit, platform,
                   put_all, saw, stand)

ROWS, WIDTH = 144, 303


def arched_fires(cv, floor, ceiling, cols, half=3):
    """Fire traps each under a low arch seven columns long, hung from the ceiling: under it there
    is just room to walk, so fire is passed the one way the level teaches, by waiting beside it
    for the flame to die down and walking through."""
    for c in cols:
        cv.wall(ceiling + 1, c - half, floor - 4, c + half)
    fires(cv, floor, cols)


def paired_fires(cv, floor, ceiling, c):
    """Two fire traps three columns apart under one arch ten columns long: the same beat, but
    both flames are passed in one breath, with no room to stand between them."""
    cv.wall(ceiling + 1, c - 3, floor - 4, c + 6)
    fires(cv, floor, [c, c + 3])


START_FLOOR = 73
PATROL = 97    # the patrol hall, the great pit's stones and the tower's base storey
CELLAR = 109
VAULT = (72, 91)   # the undercroft's low vault, its ceiling four rows above the grating
FIRST_PIT = (82, 84)  # the patrol hall's pit of deadly ground, sunk in the vault below
GALLERY = 49
DOOR_FLOOR = 47  # the door hall stands two rows above the gallery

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

# The stones over the great pit: the first two are single blocks, the next three blocks wide with
# five-column gaps, so every landing leaves room for a whole body; then a causeway to the tower,
# long enough to get one's breath back after the guards and the stones, with a saw at its end.
FIRST_STONES = (132, 139)
STONES = (146,)                       # the left block of each stone
CAUSEWAY = (152, 217)
CAUSEWAY_SAW = 215
CHASM_FLOOR = 106


def build():
    cv = Canvas(ROWS, WIDTH)
    start_hall(cv)
    shaft(cv)
    cellar(cv)
    patrol_hall(cv)                     # its pit sinks into the cellar's vault
    great_pit(cv)
    cv.stamp(93, 92, PATROL_HALL)
    tower(cv)
    crusher_corridor(cv)
    pit_run(cv)
    key_chamber(cv)
    west_gallery(cv)
    door_hall(cv)
    for floor, ceiling, c0, c1 in ((START_FLOOR, 60, 2, 40), (PATROL, 88, 56, 81), (CELLAR, 97, 70, 91),
                                   (GALLERY, 37, 2, 249)) + tuple((f, f - 12, 250, 297) for f in STOREYS):
        dress(cv, floor, ceiling, c0, c1)
    return cv


def start_hall(cv):
    """Columns 2-40: the start and three lone fire traps, ten columns apart, with room to stand
    and watch each one; behind the start, by the hearth, three charms."""
    hall(cv, 2, 40, 60, START_FLOOR)
    arched_fires(cv, START_FLOOR, 60, [16, 26, 36])
    put_all(cv, [(71, 12), (71, 21), (71, 31)])
    item(cv, 72, 2, '8')
    item(cv, 72, 3, '9')
    item(cv, 72, 4, '9')
    stand(cv, START_FLOOR, 4, 'W')
    deco(cv, 66, 30, 'Q')
    hang(cv, 60, 21, 'V')


def shaft(cv):
    """Columns 41-58: a zigzag of ledges six rows apart down to the patrol hall. Each ledge
    covers the opening of the one above, so the way down walks every ledge, off alternate ends;
    the third carries a fire with room before it."""
    cv.carve(61, 41, 96, 58)
    platform(cv, 73, 41, 52, '#')       # the start hall's floor runs on to the first drop
    platform(cv, 79, 47, 58, '#')
    platform(cv, 85, 41, 52, '#')
    platform(cv, 91, 47, 58, '#')
    cv.wall(80, 47, 81, 51)             # an arch under the ledge above
    fires(cv, 85, [49])
    put_all(cv, [(71, 44), (71, 48), (71, 52), (77, 50), (83, 44), (89, 54), (95, 44)])
    hang(cv, 60, 49, 'A')


def patrol_hall(cv):
    """Columns 56-127, floor row 97: the guards' hall. A hole in the floor leads to the cellar;
    past it a pit of deadly ground three columns wide, sunk in the undercroft's vault, with
    nothing else near it: deadly ground is first met here, alone, well before the guards. Then
    the first key lies on a block two rows high before the guards' beat, and a high
    vault over the beat leaves room to jump them (a cell tall) from the block or the level floor.
    No ledge above the beat: a drop from one would land beside the guards out of sight on a small
    screen."""
    hall(cv, 56, 127, 88, PATROL)
    platform(cv, 91, 56, 58, '#')       # the zigzag's last ledge reaches the shaft's east wall,
    cv.wall(89, 59, 90, 59)             # which closes its end: it is left by its west end
    cv.carve(97, 59, 97, 65)
    pit(cv, *FIRST_PIT, PATROL)
    put_all(cv, [(95, 66), (95, 74)])
    cv.carve(85, 82, 88, 126)           # a high vault over the guards' beat
    cv.wall(95, 89, 96, 91)             # a block to jump the guards from
    item(cv, 93, 90, '+')
    put_all(cv, [(91, 92), (91, 102)])


def cellar(cv):
    """Columns 59-126 under the patrol hall, floor row 109: steps down to the flooded undercroft,
    a grating whose slots (two columns, narrower than a body) show the deadly water below, a low
    vault whose ceiling carries four ceiling traps over the grating, then the tall end of the
    undercroft with four fires, and an extra life between two fires on a low dais at the far end.
    Off the way, for a player who wants the life. The patrol hall's floor is the tall end's
    ceiling, with three empty rows under it, so nothing can hang there: the traps hang in the
    vault."""
    cv.carve(98, 59, 108, 126)
    # Steps down from under the hole, two rows at most, so the grating is seen before it is met.
    for row, c0, c1 in ((100, 59, 61), (102, 62, 63), (104, 64, 65), (106, 66, 67), (108, 68, 69)):
        cv.wall(row, c0, 108, c1)
    for c0 in range(70, 118, 3):
        pit(cv, c0, c0 + 1, CELLAR)
    pit(cv, 118, 118, CELLAR)           # the last slots, one column, at the dais
    pit(cv, 120, 120, CELLAR)
    cv.fill(CELLAR + 2, 83, CELLAR + 2, 117, 'n')  # past the vault the water runs under the posts
    cv.wall(107, 121, 108, 126)         # the dais
    item(cv, 105, 124, 'o')
    fires(cv, 107, [122, 126])          # on the dais, either side of the extra life
    cv.wall(98, VAULT[0], CELLAR - 5, VAULT[1])
    for c in range(VAULT[0] + 2, VAULT[1], 5):   # clear of the last step, whose body reaches the vault
        crusher(cv, CELLAR, c)
    fires(cv, CELLAR, [99, 105, 111, 117])
    put_all(cv, [(106, c) for c in (77, 82, 87, 92, 102, 108, 114)])
    put_all(cv, [(101, 63), (104, 67)])
    deco(cv, 102, 95, 'Q')
    deco(cv, 102, 108, 'Q')


def great_pit(cv):
    """Columns 128-217: stepping stones over deadly ground and nothing else, right after the
    checkpoint, where a fall costs seconds; then a causeway over a deep chasm with deadly ground
    at its bottom and nothing to do but walk, a rest before the tower's lessons. At its far end
    the first saw, alone: the chasm is too deep for its floor to count as near."""
    cv.carve(88, 128, 98, 217)
    cv.fill(99, 128, 99, CAUSEWAY[0] - 1, 'n')
    # Under the causeway the chasm goes deeper than a glance down reaches, so walking it is a
    # rest: nothing deadly is near the feet.
    cv.carve(99, CAUSEWAY[0], CHASM_FLOOR - 1, CAUSEWAY[1])
    cv.fill(CHASM_FLOOR, CAUSEWAY[0], CHASM_FLOOR, CAUSEWAY[1], 'n')
    for c in FIRST_STONES:
        cv.put(PATROL, c, 'h')
    for c in STONES:
        platform(cv, PATROL, c, c + 2)
    platform(cv, PATROL, *CAUSEWAY)
    saw(cv, PATROL, CAUSEWAY_SAW)
    put_all(cv, [(95, STONES[0] + 1)] + [(95, c) for c in range(166, 206, 12)])
    put_all(cv, [(91, 161), (91, 177), (91, 205)])
    item(cv, 91, 163, 'o')
    for c in range(147, 203, 9):        # the patrol hall's arcade carries on over the pit
        deco(cv, 94, c, 'A')
        deco(cv, 94, c + 1, 'M')


STOREYS = (97, 85, 73, 61, 49)
PITS = range(212, 187, -8)    # the left column of each pit on the gallery's floor, walked west


def tower(cv):
    """Columns 216-297: the base hall past the pit, then four storeys climbed by shafts at
    alternate ends (right, left, right, left)."""
    hall(cv, 216, 297, 85, PATROL)
    for floor in STOREYS[1:]:
        hall(cv, 250, 297, floor - 12, floor)
    base_hall(cv)
    for lower, upper, right in ((97, 85, True), (85, 73, False), (73, 61, True), (61, 49, False)):
        shaft_ledges(cv, lower, upper, right)
    storey_85(cv)
    storey_73(cv)
    storey_61(cv)
    storey_49(cv)


def hanging_crusher(cv, floor, c):
    """A ceiling trap in a low arch eight columns long, hung from a ceiling eleven rows above
    the floor: under the arch there is just room to walk, so nobody jumps into the trap."""
    cv.wall(floor - 11, c - 3, floor - 4, c + 4)
    crusher(cv, floor, c)


def hanging_lightning(cv, floor, c):
    """A lightning trap in a low arch seven columns long: the bolt's shaft rises above it, the
    arch leaves just room to walk beside it."""
    cv.wall(floor - 11, c - 3, floor - 4, c + 3)
    cv.carve(floor - 6, c, floor - 4, c)
    lightning(cv, floor, c)


def base_hall(cv):
    """The tower's base, walked left to right: a ceiling trap, then a lightning bolt, each alone
    under its arch on safe floor, then three fires with room to stand between them, and the
    checkpoint before the shaft."""
    hanging_crusher(cv, PATROL, 228)
    hanging_lightning(cv, PATROL, 242)
    arched_fires(cv, PATROL, 85, [256, 268, 280])
    checkpoint(cv, PATROL, 286)
    put_all(cv, [(95, 222), (95, 235), (95, 249), (95, 262), (95, 274)])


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
    """Walked right to left: a fire, then a ceiling trap, each under its arch."""
    hanging_crusher(cv, 85, 270)
    arched_fires(cv, 85, 73, [280])
    put_all(cv, [(83, 276), (83, 267), (83, 258)])
    deco(cv, 75, 286, 'Q')


def storey_73(cv):
    """Walked left to right: a lightning trap, then a fire, each under its arch."""
    hanging_lightning(cv, 73, 268)
    arched_fires(cv, 73, 61, [276])
    put_all(cv, [(71, 272), (71, 280)])
    deco(cv, 63, 258, 'Q')


def storey_61(cv):
    """Walked right to left: an extra life where the shaft comes up, then a fire and a ceiling
    trap, each under its arch."""
    item(cv, 60, 285, 'o')
    hanging_crusher(cv, 61, 270)
    arched_fires(cv, 61, 49, [280])
    put_all(cv, [(59, 277), (59, 259)])
    stand(cv, 61, 285, 'X')


def storey_49(cv):
    """The top storey: a side room east of the shaft, its diamonds behind three fires and a bolt
    (the second key waits at the gallery's checkpoint, by the shaft)."""
    arched_fires(cv, GALLERY, 37, [268, 278, 288])
    put_all(cv, [(47, 271), (47, 281), (47, 290), (47, 294)])
    lightning(cv, GALLERY, 296)         # and a bolt over the last diamond


def crusher_corridor(cv):
    """Columns 221-248 of the upper gallery: a low corridor with four ceiling traps; the second
    key, a shield charm and the last checkpoint before it."""
    hall(cv, 2, 249, 37, GALLERY)
    checkpoint(cv, GALLERY, 246)
    item(cv, 47, 244, '7')
    item(cv, 46, 248, '+')
    cv.wall(38, 221, 44, 242)
    for c in (241, 235, 229, 223):
        crusher(cv, GALLERY, c)
    put_all(cv, [(47, 237), (47, 231), (47, 225)])


def pit_run(cv):
    """Columns 188-214: four pits of deadly ground three columns wide (cleared from a standstill
    at 30 frames a second too), the last with a saw at the bottom, and no fire among them: the
    hops are the test here. Past them a long walk to the key, a rest before the fire gallery."""
    for c0 in PITS:
        pit(cv, c0, c0 + 2, GALLERY)
        put_all(cv, [(44, c0 + 1)])
        if c0 == PITS[3]:               # then one at the bottom of a pit
            cv.put(GALLERY + 2, c0 + 1, '#')
            saw(cv, GALLERY + 2, c0 + 1)
    put_all(cv, [(47, 201), (47, 193), (47, 177), (47, 169), (47, 161), (47, 150), (47, 142)])


def key_chamber(cv):
    """Columns 112-132: the third key on the block in the gallery's floor, and above it a tall
    chamber of ledges rising to an extra life, under a bolt and a ceiling trap hung from the
    chamber's roof over the top ledge's west end: high above the key's block, so the key is
    taken with nothing deadly near."""
    cv.carve(28, 112, 37, 132)
    cv.wall(46, 118, 48, 121)
    platform(cv, 43, 125, 129)
    platform(cv, 40, 115, 119)
    platform(cv, 37, 125, 129)
    platform(cv, 34, 114, 120)
    item(cv, 45, 119, '+')
    item(cv, 32, 117, 'o')
    cv.put(28, 114, '#')                # the roof's trap hangs on a block
    crusher(cv, 34, 114)
    cv.put(28, 122, '#')                # a bolt hangs over the ledges' gap
    cv.put(29, 122, '1')
    put_all(cv, [(41, 127), (38, 117), (35, 127), (32, 119)])
    put_all(cv, [(45, 136), (45, 138), (45, 110), (45, 112)])
    deco(cv, 29, 121, 'M')


def west_gallery(cv):
    """Columns 61-107: the fire gallery, three fires eight columns apart under low arches (they
    flare together, so the run needs a pause between them), then the twist: two pairs of fires,
    each pair under one arch, passed on one beat."""
    arched_fires(cv, GALLERY, 37, [104, 96, 88])
    for c in (76, 64):
        paired_fires(cv, GALLERY, 37, c)
    put_all(cv, [(47, 100), (47, 92), (47, 83), (47, 71), (47, 50)])


def door_hall(cv):
    """Columns 2-38: the exit door, above the start hall, on a floor two rows up: a rest after the
    last pair of fires."""
    cv.wall(DOOR_FLOOR, 2, GALLERY - 1, 38)
    door(cv, DOOR_FLOOR, 12)
    put_all(cv, line(45, 20, 36, 8))
    stand(cv, DOOR_FLOOR, 3, 'W')
