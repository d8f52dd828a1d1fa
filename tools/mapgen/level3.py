"""Level 3, the Sunken Spire: the hardest and most vertical; it starts at the top and winds
down through five halls joined by four descents.

Route: the battlements (floor row 15) run east past fire on steps, three ceiling traps, a
lightning gate, a saw and a small pit; a shaft of ledges (lightning at the tips) drops to the
barracks (floor row 42), which run east past a guard among fire traps, lightning and a low
passage of ceiling traps; the first key lies on a ledge above the guard. A well of narrow
ledges with fire and a ceiling trap leads down to the chapel (floor row 69), run west through
a fire gauntlet, two lightning gates, a pit and two ceiling traps; the second key sits at the
top of a loft of ledges. Ledges zig-zag down past a saw to the crypt (floor row 96), run west
past another saw, two guards, lightning and a ceiling trap, into the west shaft: up for the
third key, down to the vault (floor row 123) and its exit door at the east end.
"""

from canvas import Canvas
from parts import (arc, checkpoint, crusher, deco, door, dress, fires, hall, hang, item, lightning, line, patrol,
                   pit, platform, put_all, saw, stand)

ROWS, WIDTH = 144, 303
TOP, BARRACKS, CHAPEL, CRYPT, VAULT = 15, 42, 69, 96, 123


def build():
    cv = Canvas(ROWS, WIDTH)
    carve_spaces(cv)
    battlements(cv)
    first_shaft(cv)
    barracks(cv)
    well(cv)
    chapel(cv)
    loft(cv)
    saw_stairs(cv)
    crypt(cv)
    west_shaft(cv)
    vault(cv)
    for floor, ceiling, c0, c1 in ((TOP, 4, 2, 150), (BARRACKS, 31, 151, 271), (CHAPEL, 58, 110, 297),
                                   (CRYPT, 85, 29, 135), (VAULT, 112, 2, 200)):
        dress(cv, floor, ceiling, c0, c1)
    return cv


def carve_spaces(cv):
    """Every hall and descent first, so that no later carving eats a ledge or a trap."""
    hall(cv, 2, 150, 4, TOP)
    cv.carve(5, 151, 41, 172)           # first shaft
    hall(cv, 151, 271, 31, BARRACKS)
    cv.carve(32, 272, 68, 297)          # well
    hall(cv, 110, 297, 58, CHAPEL)
    cv.carve(45, 145, 58, 165)          # loft
    cv.carve(69, 108, 95, 135)          # saw stairs
    hall(cv, 29, 135, 85, CRYPT)
    cv.carve(70, 2, 122, 28)            # west shaft
    hall(cv, 2, 200, 112, VAULT)


def ledges(cv, spots, tile='h'):
    for row, c0, c1 in spots:
        platform(cv, row, c0, c1, tile)


def lintel_lightning(cv, ceiling, floor, c):
    """A lightning trap on a lintel hanging from the ceiling, its bolt reaching the floor."""
    cv.wall(ceiling + 1, c, floor - 7, c)
    lightning(cv, floor, c)


def battlements(cv):
    """Floor row 15, columns 2-150, walked east."""
    put_all(cv, line(13, 10, 16, 3))
    stand(cv, TOP, 3, 'W')
    # Steps with fire on top and fire between them.
    for c0, c1, top, fire in ((22, 25, 13, 24), (30, 33, 11, 31), (38, 41, 13, 40)):
        cv.wall(top, c0, TOP - 1, c1)
        fires(cv, top, [fire])
        put_all(cv, [(top - 3, c0 + 1)])
    fires(cv, TOP, [28, 36, 44])
    put_all(cv, [(13, 46), (13, 49)])
    item(cv, 14, 51, '8')
    # Three ceiling traps in a low passage; they fall together, so wait between them.
    cv.wall(5, 53, 10, 75)
    for c in (56, 62, 68):
        crusher(cv, TOP, c)
    put_all(cv, [(13, 59), (13, 65), (13, 71), (13, 74)])
    lintel_lightning(cv, 4, TOP, 84)
    put_all(cv, [(13, 80), (13, 88)])
    fires(cv, TOP, [91, 101])
    saw(cv, TOP, 96)
    put_all(cv, [(11, 95), (11, 97), (13, 104)])
    checkpoint(cv, TOP, 110)
    pit(cv, 118, 120, TOP)
    put_all(cv, arc(TOP, 116, 122))
    put_all(cv, line(13, 126, 146, 5))
    for c in (60, 122):
        hang(cv, 4, c, 'V')
    deco(cv, 6, 130, 'Q')


FIRST_SHAFT = [  # (row, first column, last column), from the top down
    (18, 151, 157), (21, 161, 166), (24, 151, 156), (27, 161, 166), (30, 151, 157),
    (33, 161, 166), (36, 151, 156),
]


def first_shaft(cv):
    """Columns 151-172: ledges down to the barracks, left and right three rows apart; two
    lightning traps hang from ledge tips over the gap the body falls through."""
    ledges(cv, FIRST_SHAFT)
    cv.wall(39, 161, 41, 166)           # the last step stands on the barracks floor
    for row in (18, 30):
        cv.put(row + 1, 157, '1')
    fires(cv, 21, [164])
    fires(cv, 33, [163])
    fires(cv, 30, [152])
    for row, c0, c1 in FIRST_SHAFT:
        put_all(cv, [(row - 2, c0 + 2 if c0 > 155 else c0 + 3)])
    item(cv, 34, 153, 'o')
    hang(cv, 4, 164, 'A')


def barracks(cv):
    """Floor row 42, columns 151-271, walked east: a guard among fire, the first key above it,
    lightning and a low passage of two ceiling traps."""
    checkpoint(cv, BARRACKS, 176)
    item(cv, 41, 182, '7')
    patrol(cv, BARRACKS, 188, 210, [199])
    fires(cv, BARRACKS, [193, 205])
    put_all(cv, [(40, 186), (38, 196), (38, 202)])
    cv.wall(39, 213, 41, 215)
    platform(cv, 36, 203, 207)
    item(cv, 35, 205, '+')
    put_all(cv, [(37, 214), (34, 203)])
    lintel_lightning(cv, 31, BARRACKS, 220)
    fires(cv, BARRACKS, [224])
    cv.wall(32, 228, 37, 250)
    for c in (233, 243):
        crusher(cv, BARRACKS, c)
    fires(cv, BARRACKS, [238, 256, 264])
    put_all(cv, [(40, 231), (40, 239), (40, 248), (40, 260), (40, 268)])
    stand(cv, BARRACKS, 178, 'W')
    deco(cv, 32, 252, 'B')


WELL = [
    (45, 272, 274), (48, 279, 281), (51, 286, 288), (54, 293, 295), (57, 286, 288),
    (60, 279, 281), (63, 272, 274),
]


def well(cv):
    """Columns 272-297: narrow ledges down to the chapel, with fire in the middle of three of
    them and a ceiling trap under one that strikes the ledge below."""
    ledges(cv, WELL, '#')
    cv.wall(66, 279, 68, 281)
    fires(cv, 51, [287])
    fires(cv, 57, [287])
    fires(cv, 63, [273])
    cv.put(52, 286, '3')
    for row, c0, c1 in WELL:
        put_all(cv, [(row - 2, c1)])
    deco(cv, 34, 290, 'Q')


def chapel(cv):
    """Floor row 69, columns 110-297, walked west: fire on steps and between, two lightning
    gates, a pit, two ceiling traps."""
    checkpoint(cv, CHAPEL, 268)
    item(cv, 68, 262, '8')
    for c0, c1, top, fire in ((254, 256, 67, 255), (240, 242, 66, 241)):
        cv.wall(top, c0, CHAPEL - 1, c1)
        fires(cv, top, [fire])
        put_all(cv, [(top - 3, c0 + 1)])
    fires(cv, CHAPEL, [250, 246, 236, 232])
    put_all(cv, [(67, 252), (67, 244), (67, 234), (67, 228)])
    for c in (222, 212):
        lintel_lightning(cv, 58, CHAPEL, c)
    put_all(cv, [(67, 217), (67, 207)])
    pit(cv, 198, 201, CHAPEL)
    put_all(cv, arc(CHAPEL, 196, 203))
    cv.wall(59, 178, 64, 194)
    for c in (182, 189):
        crusher(cv, CHAPEL, c)
    put_all(cv, [(67, 186), (67, 193), (67, 176)])
    fires(cv, CHAPEL, [172, 138])
    put_all(cv, [(67, 142), (67, 135), (67, 168)])
    stand(cv, CHAPEL, 243, 'W')
    deco(cv, 59, 150, 'E')


LOFT = [(64, 152, 155), (61, 160, 163), (58, 152, 155), (55, 160, 163), (52, 152, 155)]


def loft(cv):
    """Columns 145-165 above the chapel: a step and five ledges up to the second key."""
    cv.wall(67, 160, 68, 163)
    ledges(cv, LOFT)
    item(cv, 50, 153, '+')
    item(cv, 68, 166, '9')
    item(cv, 53, 162, 'o')
    for row, c0, c1 in LOFT[:-1]:
        put_all(cv, [(row - 2, c0 + 1)])
    deco(cv, 46, 157, 'Q')


SAW_LEDGES = [  # from the top down: right, left, far left, left, right, left, far left
    (72, 129, 134), (75, 119, 124), (78, 109, 114), (81, 119, 124), (84, 129, 134),
    (87, 119, 124), (90, 109, 114),
]


def saw_stairs(cv):
    """Columns 108-135 under the chapel's west end: ledges zig-zag down to the crypt; a saw
    waits on the first one crossed, fire on two more."""
    ledges(cv, SAW_LEDGES)
    cv.wall(93, 119, 95, 124)
    saw(cv, 75, 121)
    fires(cv, 81, [122])
    fires(cv, 87, [121])
    for row, c0, c1 in SAW_LEDGES:
        put_all(cv, [(row - 2, c0 + 1 if c0 < 115 else c1 - 1)])
    put_all(cv, [(71, 121)])


def crypt(cv):
    """Floor row 96, columns 29-135, walked west: a saw, two guards between fire, lightning, a
    ceiling trap in a low passage."""
    checkpoint(cv, CRYPT, 105)
    item(cv, 95, 114, '7')
    patrol(cv, CRYPT, 60, 92, [70, 82])
    fires(cv, CRYPT, [66, 87, 55])
    put_all(cv, [(94, 97), (92, 76), (92, 64), (94, 58)])
    lintel_lightning(cv, 85, CRYPT, 50)
    saw(cv, CRYPT, 100)
    put_all(cv, [(92, 99), (92, 101)])
    cv.wall(86, 33, 91, 45)
    crusher(cv, CRYPT, 38)
    put_all(cv, [(94, 47), (94, 42), (94, 35)])
    stand(cv, CRYPT, 103, 'W')
    deco(cv, 86, 68, 'E')


UP_LEDGES = [(93, 20, 25), (90, 10, 15), (87, 20, 25), (84, 10, 15), (81, 20, 25), (78, 10, 15), (75, 20, 25)]
DOWN_LEDGES = [(99, 20, 28), (102, 10, 15), (105, 20, 28), (108, 10, 15), (111, 20, 28), (114, 10, 15),
               (117, 20, 28)]


def west_shaft(cv):
    """Columns 2-28: ledges up to the third key and down to the vault."""
    ledges(cv, UP_LEDGES)
    ledges(cv, DOWN_LEDGES, '#')
    cv.wall(120, 10, 122, 15)
    fires(cv, 84, [12])
    item(cv, 73, 22, '+')
    for row, c0, c1 in UP_LEDGES[1::2] + DOWN_LEDGES[::2]:
        put_all(cv, [(row - 2, c0 + 2)])
    deco(cv, 71, 3, 'M')


def vault(cv):
    """Floor row 123, columns 2-200, walked east: ceiling traps and fire before the door."""
    checkpoint(cv, VAULT, 35)
    item(cv, 122, 40, '8')
    cv.wall(113, 58, 118, 80)
    for c in (64, 73):
        crusher(cv, VAULT, c)
    fires(cv, VAULT, [90, 91, 110, 111, 130, 170])
    put_all(cv, line(121, 45, 55, 5) + [(121, 68), (121, 77)] + line(121, 95, 105, 5) + line(121, 116, 128, 4))
    item(cv, 118, 150, 'o')
    cv.wall(120, 148, 122, 152)
    put_all(cv, line(121, 160, 168, 4) + line(121, 173, 185, 3) + [(119, 147), (119, 153)])
    door(cv, VAULT, 190)
    stand(cv, VAULT, 180, 'W')
    deco(cv, 113, 100, 'E')
