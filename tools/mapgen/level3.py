"""Level 3, the Sunken Spire: the hardest and most vertical; it starts at the top and winds
down through five halls joined by four descents.

The level's one idea is the switchback descent: a shaft of floors, each open at one end only,
the openings alternating, so that the way down is walked floor by floor and every trap on a
floor has to be passed. The first shaft teaches it gently (three wide floors, a fire on each of
the three with room to stand beside it, plain ground under every opening); the well tests it (five
floors, a body high under each other, fire on four and a ceiling trap over the second), and the
crypt stairs and the west shaft repeat it on the way to the vault. Under every opening of the
lower descents a step lets the way be climbed back, so no key is ever left behind for good.
Nothing deadly lies where a drop through an opening lands.

The opening meets only fire and the ceiling traps; each other kind is met first by itself: the
guard and a lightning bolt in the barracks, a saw and the pit in the chapel. Timed
traps stand where they are walked through, mostly in passages just a body high, one at a
time with room to stand and watch between them. Checkpoints stand about every
seventeen seconds of play, so that no death sends a player far back: on the first shaft's last
floor, on the well's first floor, where the jump over the chapel's pit lands, on the last floor of
the crypt stairs, and on the way down from the third key.

Route: the battlements (floor row 15) run east past fire on steps, three ceiling traps and three
lone fires; the first shaft winds down to the barracks (floor row
42), which run east past a guard, with the first key on a ledge above it, past lightning, a low
passage of fire and ceiling traps and a plain one; the well winds down to the chapel (floor row 69),
run west over a saw and a dais, through low passages of fire and lightning, over a pit, under two
ceiling traps and over a second dais; the second key sits at the top of a loft of ledges. The
crypt stairs wind down to the crypt (floor row 96), run west past a saw, over broken slabs (the crypt's
guards walk the crawlspace under them), through a low passage with lightning and a ceiling trap,
into the west shaft: up for the third key, then floor by floor down to the vault
(floor row 123), over its drains, past ceiling traps, over a terrace and a saw to the exit door
at the east end.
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
    crypt_stairs(cv)
    crypt(cv)
    west_shaft(cv)
    vault(cv)
    for floor, ceiling, c0, c1 in ((TOP, 4, 2, 150), (BARRACKS, 31, 151, 271), (CHAPEL, 58, 110, 271),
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
    cv.carve(69, 108, 95, 135)          # crypt stairs
    hall(cv, 29, 135, 85, CRYPT)
    cv.carve(70, 2, 122, 28)            # west shaft
    hall(cv, 2, 200, 112, VAULT)


def ledges(cv, spots, tile='h'):
    for row, c0, c1 in spots:
        platform(cv, row, c0, c1, tile)


def switchback(cv, c0, c1, floors, bottom, opening=3, step=4):
    """Floors across a shaft from column c0 to c1, each open at one end: (row, 'east' or 'west'),
    the side of its opening; `bottom` is the floor row under the last one. An opening is
    `opening` columns of free fall next to the floor's edge and, by the wall, `step` columns where
    a step rises from the floor below to two rows under the opening (none when step is 0): the
    way down is walked floor by floor, and climbed back the same way. Returns (row, first, last)
    of each floor's solid run."""
    rows = [r for r, _ in floors] + [bottom]
    runs = []
    for i, (row, side) in enumerate(floors):
        width = opening + step
        if side == 'east':
            first, last, s0, s1 = c0, c1 - width, c1 - step + 1, c1
        else:
            first, last, s0, s1 = c0 + width, c1, c0, c0 + step - 1
        cv.wall(row, first, row, last)
        if step and rows[i + 1] - row > 3:
            cv.wall(row + 2, s0, rows[i + 1] - 1, s1)
        runs.append((row, first, last))
    return runs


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
    # The first stands well clear of the fire before the passage, so that the crusher is first met
    # by itself, with room to stand between the two.
    for c in (58, 64, 70):
        crusher(cv, TOP, c)
    put_all(cv, [(13, 61), (13, 67), (13, 73), (13, 75)])
    # Past the passage the walk is plain but for two fires far apart: room to breathe before the
    # shaft.
    put_all(cv, [(13, 80), (13, 86)])
    fires(cv, TOP, [92, 112, 132])
    put_all(cv, [(11, 91), (11, 93), (13, 100), (11, 112)])
    put_all(cv, line(13, 118, 146, 7))
    for c in (60, 122):
        hang(cv, 4, c, 'V')
    deco(cv, 6, 130, 'Q')


def first_shaft(cv):
    """Columns 151-172: three wide floors wind down to the barracks, open at alternate ends;
    fire burns on each, away from where the floor above drops onto it. Under every
    opening the floor below is plain."""
    runs = switchback(cv, 151, 172, [(18, 'east'), (25, 'west'), (32, 'east')], BARRACKS, 4, 0)
    fires(cv, 18, [166])                # clear of where the way down lands on each floor
    fires(cv, 25, [163])
    checkpoint(cv, 32, 160)             # on the last floor, past the shaft's fires
    for row, c0, c1 in runs:
        put_all(cv, [(row - 2, c) for c in range(c0 + 3, c1 - 1, 5) if cv.at(row - 2, c) == '.'])
    # Below the last floor, beside the landing: a nook with an extra life.
    item(cv, 41, 155, 'o')
    put_all(cv, [(41, 159), (41, 163)])
    hang(cv, 4, 164, 'A')


def barracks(cv):
    """Floor row 42, columns 151-271, walked east: a guard, the first key above it, lightning,
    then fire and two ceiling traps in passages just a body high. The guard's walk is clear of
    fire."""
    item(cv, 41, 182, '7')
    patrol(cv, BARRACKS, 194, 210, [199])
    put_all(cv, [(40, 186), (38, 196), (38, 201)])
    cv.wall(40, 213, 41, 215)           # a block and a ledge two rows up each, over the guard's end
    platform(cv, 38, 203, 207)
    item(cv, 37, 205, '+')
    put_all(cv, [(39, 214), (35, 205)])
    lintel_lightning(cv, 31, BARRACKS, 220)
    # Two passages just a body high: in the first, fire and ceiling traps are walked through, one
    # at a time, with room to stand between them; the second is plain, a breath before the well.
    cv.wall(32, 226, 38, 250)
    cv.wall(32, 254, 38, 270)
    for c in (233, 243):
        crusher(cv, BARRACKS, c)
    fires(cv, BARRACKS, [229, 238])
    put_all(cv, [(40, 231), (40, 239), (40, 248), (40, 261), (40, 268)])
    stand(cv, BARRACKS, 179, 'Z')
    deco(cv, 32, 190, 'B')


def well(cv):
    """Columns 272-297: five floors wind down to the chapel, open at alternate ends. The first is
    plain, so that the way from the barracks' last trap runs quiet into the well; a ceiling trap
    hangs over the second from the first, with fire at its drop, and fire burns on the other
    three."""
    runs = switchback(cv, 272, 297, [(44, 'east'), (49, 'west'), (54, 'east'), (59, 'west'), (64, 'east')], CHAPEL)
    crusher(cv, 49, 283)                # hangs from the first floor's underside
    checkpoint(cv, 44, 289)             # at the end of the quiet way from the barracks, by the drop
    fires(cv, 49, [279])                # at the drop, room to stand between it and the ceiling trap
    fires(cv, 54, [283, 287])           # clear of the drop from the floor above
    fires(cv, 59, [282, 286])
    fires(cv, 64, [283, 287])
    for row, c0, c1 in runs:
        put_all(cv, [(row - 2, c) for c in (c0 + 2, c1 - 2) if cv.at(row - 1, c) == '.'])
    deco(cv, 33, 290, 'Q')


def chapel(cv):
    """Floor row 69, columns 110-297, walked west: a saw, a dais, a fire gauntlet and two lightning
    bolts in passages just a body high, a pit, two ceiling traps, a second dais."""
    item(cv, 68, 265, '8')
    saw(cv, CHAPEL, 261)                # met first here, alone, clear of the drops from the well
    # A dais, then the fire gauntlet in a passage just a body high, room to stand between fires.
    cv.wall(67, 254, 68, 257)
    cv.wall(59, 230, 65, 250)
    fires(cv, CHAPEL, [249, 245, 241, 237, 233, 229])
    put_all(cv, [(66, 255), (67, 259), (67, 247), (67, 243), (67, 239), (67, 235)])
    # Two lightning bolts from slots in the roof of a passage just a body high, which ends far
    # enough short of the pit that the run-up to the jump is under open roof.
    cv.wall(59, 210, 65, 226)
    for c in (222, 212):
        cv.carve(64, c, 65, c)
        lightning(cv, CHAPEL, c)
    put_all(cv, [(67, 217), (67, 207)])
    pit(cv, 199, 201, CHAPEL)           # three cells: a running jump has room to spare
    checkpoint(cv, CHAPEL, 196)         # where the jump over the pit lands
    put_all(cv, arc(CHAPEL, 197, 204))
    cv.wall(59, 178, 65, 194)
    for c in (182, 189):
        crusher(cv, CHAPEL, c)
    put_all(cv, [(67, 186), (67, 193), (67, 176)])
    # A dais to climb and step down from before the loft.
    cv.wall(67, 168, 68, 174)
    put_all(cv, [(65, 171)])
    fires(cv, CHAPEL, [138])            # clear of the jump down from the loft
    put_all(cv, [(67, 144), (67, 136)])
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


def crypt_stairs(cv):
    """Columns 108-135 under the chapel's west end: five floors wind down to the crypt, open at
    alternate ends, with fire on the lower four. A pillar closes the stairs off from the crypt
    above head height, so that the last floor is left only by its opening."""
    runs = switchback(cv, 108, 135, [(72, 'west'), (77, 'east'), (82, 'west'), (87, 'east'), (92, 'west')], CRYPT)
    cv.wall(86, 107, 90, 107)
    fires(cv, 77, [118, 124])
    fires(cv, 82, [122])
    fires(cv, 87, [119])
    checkpoint(cv, 92, 127)             # on the last floor of the stairs
    fires(cv, 92, [124])
    for row, c0, c1 in runs:
        put_all(cv, [(row - 2, (c0 + c1) // 2 + 3)])


def crypt(cv):
    """Floor row 96, columns 29-135, walked west. Its guards walk a crawlspace under the floor
    (rows 97-98, columns 58-94), seen through three broken slabs too narrow to fall through;
    then lightning and a ceiling trap in a low passage."""
    item(cv, 95, 114, '7')
    cv.carve(97, 58, 98, 94)
    patrol(cv, CRYPT + 3, 58, 89, [70, 80])  # turning short of the saw's landing
    for c in (86, 74, 62):              # too narrow to fall through
        cv.carve(CRYPT, c, CRYPT, c + 1)
    put_all(cv, [(92, 87), (92, 75), (92, 63)])
    saw(cv, CRYPT, 100)                 # clear of the guards' walk
    put_all(cv, [(92, 99), (92, 101), (94, 58)])
    # A passage just a body high: a lightning bolt from a slot in its roof, then a ceiling trap.
    cv.wall(86, 33, 92, 56)
    cv.carve(91, 50, 92, 50)
    lightning(cv, CRYPT, 50)
    crusher(cv, CRYPT, 38)
    put_all(cv, [(94, 47), (94, 42), (94, 35)])
    stand(cv, CRYPT, 90, 'Z')
    deco(cv, 86, 68, 'E')


UP_LEDGES = [(93, 20, 25), (90, 10, 15), (87, 20, 25), (84, 10, 15), (81, 20, 25), (78, 10, 15), (75, 20, 25)]
KEY_LEDGE = 4  # the third key's; the two above hold a diamond for whoever climbs on


def west_shaft(cv):
    """Columns 2-28: ledges up to the third key from a landing at the crypt's level, then floors
    open at alternate ends down to the vault. The key lies low enough on the ledges that a death
    on the way down does not send a player back past the crypt."""
    runs = switchback(cv, 2, 28, [(CRYPT, 'west'), (101, 'east'), (106, 'west'), (111, 'east'), (115, 'west'),
                                  (119, 'east')], VAULT)
    ledges(cv, UP_LEDGES)
    fires(cv, 84, [10])                # clear of where the way down from the key lands
    fires(cv, 101, [14])
    fires(cv, 106, [17])
    checkpoint(cv, 115, 16)             # on the way down from the third key, two floors above the vault
    fires(cv, 111, [12])
    key_row, key_c0, _ = UP_LEDGES[KEY_LEDGE]
    item(cv, key_row - 2, key_c0 + 2, '+')
    for row, c0, c1 in UP_LEDGES[1::2]:
        put_all(cv, [(row - 2, c0 + 2)])
    for row, c0, c1 in runs[1:]:
        put_all(cv, [(row - 2, (c0 + c1) // 2 + 3)])
    deco(cv, 71, 3, 'M')


def vault(cv):
    """Floor row 123, columns 2-200, walked east: drains in the floor, two ceiling traps in a
    passage just a body high, fire, a terrace to climb with fire on it, a plinth, a saw and fire
    before the door; lightning crackles in the roof past the door."""
    for c in (36, 40, 44):              # drains too narrow to fall into
        pit(cv, c, c, VAULT)
    put_all(cv, arc(VAULT, 36, 42))
    item(cv, 122, 48, '8')
    cv.wall(113, 58, 119, 80)
    for c in (64, 73):
        crusher(cv, VAULT, c)
    fires(cv, VAULT, [90])
    cv.wall(120, 100, 122, 136)         # the terrace, three rows up
    fires(cv, 120, [110, 111, 128])  # room to land past each
    saw(cv, VAULT, 160)
    pit(cv, 52, 52, VAULT)              # a drain too narrow to fall into
    put_all(cv, [(121, 33), (121, 53), (121, 68), (121, 77), (121, 95)] + line(118, 104, 134, 10)
            + [(121, 139)])
    item(cv, 119, 150, 'o')
    cv.wall(121, 148, 122, 152)         # a plinth two rows high: the saw beyond is in sight
    put_all(cv, line(121, 160, 168, 4) + line(121, 173, 185, 3) + [(120, 147), (120, 153)])
    door(cv, VAULT, 190)
    stand(cv, VAULT, 180, 'W')
    # Past the door the vault's end crackles: lightning from its roof, over the heads of all.
    for c in (194, 196, 198):
        cv.put(VAULT - 10, c, '1')
    deco(cv, 113, 100, 'E')
