"""Level 1, the Gatehouse: a gentle, mostly level walk that teaches running, jumping, taking
pick-ups and reading the first traps.

Route: the player drops into the entrance hall at the bottom left (floor row 141) and walks
right along the lower halls (floor row 138): first hops and a ledge, three pits of deadly
ground, a corridor of saws and fire, the guard hall with one patrol and two ceiling traps, the
lightning gate and a fire run. At the right end a tower is climbed to its top for the second
key, and the upper gallery (floor row 118) leads back left, over two stepping-stone pits, past
saws and a loft holding the third key, to the exit door above the entrance.
Keys: in the pit hall, at the top of the tower, in the gallery loft.
"""

from canvas import Canvas
from parts import (arc, checkpoint, crusher, deco, door, dress, fires, hall, hang, item, lightning, line, patrol,
                   pit, platform, put_all, saw, stand)

ROWS, WIDTH = 143, 303
GROUND = 138   # walkway of the lower halls
GALLERY = 118  # walkway of the upper gallery


def build():
    cv = Canvas(ROWS, WIDTH)
    hall(cv, 2, 261, 127, GROUND)
    hall(cv, 2, 261, 106, GALLERY)
    entrance(cv)
    first_jumps(cv)
    pit_hall(cv)
    saw_corridor(cv)
    guard_hall(cv)
    lightning_gate(cv)
    tower(cv)
    gallery_east(cv)
    stepping_stones(cv)
    loft_and_saws(cv)
    gallery_west(cv)
    door_hall(cv)
    dress(cv, GROUND, 127, 2, 261)
    dress(cv, GALLERY, 106, 2, 261)
    return cv


def entrance(cv):
    """Columns 2-22: the start, two steps up to the lower halls, a first trail of diamonds."""
    cv.carve(138, 2, 140, 16)          # floor row 141 under the start
    cv.carve(138, 17, 138, 22)         # one step up: floor row 139
    put_all(cv, line(139, 10, 14))
    put_all(cv, line(137, 18, 20))
    stand(cv, 141, 8, 'W')
    deco(cv, 133, 3, 'Q')
    deco(cv, 133, 18, 'Q')
    hang(cv, 127, 21, 'V')


def first_jumps(cv):
    """Columns 23-59: a low wall to hop, a step and a ledge up to an extra life, the first fire trap."""
    put_all(cv, line(136, 24, 28))
    cv.wall(136, 31, 137, 32)
    put_all(cv, arc(GROUND, 29, 35))
    cv.wall(135, 38, 137, 42)
    put_all(cv, line(133, 39, 41))
    platform(cv, 132, 46, 50)
    item(cv, 131, 48, 'o')
    put_all(cv, [(130, 47), (130, 49)])
    fires(cv, GROUND, [54])
    put_all(cv, [(136, 57)])
    checkpoint(cv, GROUND, 59)
    deco(cv, 130, 24, 'Q')
    stand(cv, GROUND, 43, 'X')


def pit_hall(cv):
    """Columns 60-100: three pits of growing width, then a block and a ledge with the first key."""
    pit(cv, 63, 66, GROUND)
    pit(cv, 73, 77, GROUND)
    pit(cv, 85, 90, GROUND)
    put_all(cv, arc(GROUND, 62, 68))
    put_all(cv, arc(GROUND, 72, 79))
    put_all(cv, arc(GROUND, 84, 92))
    put_all(cv, [(136, 69), (136, 81)])
    cv.wall(135, 93, 137, 96)
    put_all(cv, [(133, 93)])
    item(cv, 131, 95, '+')
    hang(cv, 127, 67, 'V')
    hang(cv, 127, 80, 'V')
    deco(cv, 129, 70, 'B')


def saw_corridor(cv):
    """Columns 102-147: a low corridor with three saws to jump and three pairs of fire traps."""
    cv.wall(128, 102, 130, 147)
    item(cv, 136, 104, '7')
    for c in (110, 120, 130):
        saw(cv, GROUND, c)
        put_all(cv, [(134, c - 1), (134, c + 1)])
    fires(cv, GROUND, [114, 115, 124, 125, 135, 136])
    put_all(cv, [(136, 107), (136, 117), (136, 127), (136, 139), (136, 142)])
    checkpoint(cv, GROUND, 146)
    deco(cv, 131, 105, 'T')
    deco(cv, 131, 140, 'T')


def guard_hall(cv):
    """Columns 148-199: the first patrol, ledges to dodge it, then a low passage with two ceiling
    traps and a speed charm before it."""
    cv.carve(122, 148, 127, 175)        # a taller hall: room to jump between the ledges
    cv.carve(124, 176, 127, 182)
    cv.wall(135, 149, 137, 151)
    patrol(cv, GROUND, 154, 178, [166])
    platform(cv, 132, 155, 159)
    platform(cv, 132, 166, 170)
    platform(cv, 132, 176, 180)
    put_all(cv, [(130, 156), (130, 158), (130, 167), (130, 169), (127 + 1, 163)])
    put_all(cv, [(133, 150)])
    item(cv, 136, 181, '8')
    cv.wall(128, 184, 133, 199)
    crusher(cv, GROUND, 187)
    crusher(cv, GROUND, 194)
    put_all(cv, [(136, 185), (136, 191), (136, 198)])
    hang(cv, 121, 152, 'A')
    deco(cv, 125, 162, 'E')
    hang(cv, 123, 181, 'A')


def lightning_gate(cv):
    """Columns 200-245: a lightning trap across a corridor, then a run of fire traps."""
    cv.wall(128, 200, 131, 214)
    lightning(cv, GROUND, 207)
    put_all(cv, [(136, 203), (136, 211)])
    fires(cv, GROUND, [219, 220, 226, 227, 233, 234])
    put_all(cv, [(136, 216), (136, 223), (136, 230), (136, 237)])
    put_all(cv, [(133, 219), (133, 226), (133, 233)])
    checkpoint(cv, GROUND, 241)
    stand(cv, GROUND, 216, 'W')
    deco(cv, 130, 236, 'Q')


TOWER_STEPS = [  # (row, first column, last column), climbed from the bottom
    (135, 276, 281), (132, 286, 291), (129, 276, 281), (126, 266, 271), (123, 276, 281),
    (120, 266, 271), (117, 276, 281), (114, 286, 291), (111, 276, 281), (108, 266, 271),
    (105, 276, 281), (102, 286, 291),
]


def tower(cv):
    """Columns 262-298: a tall tower climbed ledge by ledge to the second key; a balcony on its
    left side opens into the upper gallery."""
    cv.carve(96, 262, 137, 298)
    cv.wall(118, 262, 118, 264)         # the balcony where the gallery meets the tower
    for row, c0, c1 in TOWER_STEPS:
        platform(cv, row, c0, c1)
    item(cv, 136, 268, '9')
    for row, c0, c1 in TOWER_STEPS[:-1:2]:
        put_all(cv, [(row - 2, c0 + 2)])
    item(cv, 107, 268, 'o')
    item(cv, 100, 289, '+')
    put_all(cv, [(100, 287), (100, 291)])
    deco(cv, 97, 266, 'M')
    deco(cv, 126, 293, 'Q')
    deco(cv, 110, 293, 'Q')
    hang(cv, 127, 250, 'V')


def gallery_east(cv):
    """Columns 215-261 of the gallery: two pairs of fire traps on the way back west."""
    fires(cv, GALLERY, [248, 249, 239, 240])
    put_all(cv, [(116, 257), (116, 253), (116, 244), (116, 235), (116, 231)])
    put_all(cv, [(113, 248), (113, 239)])
    hang(cv, 106, 252, 'V')
    stand(cv, GALLERY, 222, 'W')


def stepping_stones(cv):
    """Columns 165-214: two wide pits crossed by one stone each, a speed charm before them."""
    item(cv, 116, 213, '8')
    pit(cv, 200, 208, GALLERY, stones=(204,))
    pit(cv, 178, 187, GALLERY, stones=(183,))
    put_all(cv, [(114, 202), (113, 204), (114, 206)])
    put_all(cv, [(114, 180), (113, 183), (114, 185)])
    put_all(cv, line(116, 189, 197, 4))
    put_all(cv, line(116, 168, 174, 3))
    checkpoint(cv, GALLERY, 162)
    stand(cv, GALLERY, 190, 'Z')


def loft_and_saws(cv):
    """Columns 100-161: two saws on the floor, ledges up through the ceiling to a loft with the
    third key."""
    item(cv, 116, 157, '7')
    saw(cv, GALLERY, 145)
    saw(cv, GALLERY, 132)
    put_all(cv, [(114, 144), (114, 146), (114, 131), (114, 133)])
    put_all(cv, [(116, 151), (116, 138), (116, 127)])
    cv.carve(97, 90, 106, 113)          # the loft, open above the gallery
    cv.wall(116, 117, 117, 120)
    platform(cv, 113, 110, 113)
    platform(cv, 110, 103, 106)
    platform(cv, 107, 90, 101)          # the loft floor
    item(cv, 105, 92, '+')
    item(cv, 105, 96, '9')
    put_all(cv, [(105, 94), (105, 98), (114, 118), (111, 111), (108, 104)])
    stand(cv, 107, 93, 'W')


def gallery_west(cv):
    """Columns 40-99: fire traps, a shelf with the last extra life, an arcade on the wall."""
    fires(cv, GALLERY, [90, 91, 70, 71, 72])
    put_all(cv, [(116, 95), (116, 86), (116, 66), (116, 62), (113, 90), (113, 71)])
    cv.wall(116, 84, 117, 86)
    platform(cv, 113, 76, 79)
    item(cv, 112, 77, 'o')
    put_all(cv, [(114, 85), (111, 78)])
    item(cv, 116, 55, '9')
    put_all(cv, line(116, 42, 50, 4))
    for c in (44, 53):
        deco(cv, 108, c, 'A')
        deco(cv, 108, c + 1, 'M')


def door_hall(cv):
    """Columns 2-39: the exit door, right above the entrance."""
    door(cv, GALLERY, 14)
    put_all(cv, line(116, 20, 36, 4))
    stand(cv, GALLERY, 3, 'W')
    deco(cv, 112, 22, 'Q')
    deco(cv, 112, 30, 'Q')
