# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure
from figure_outline import BOOK, pixels_key, place_covering
from figure_solver import polygon_pixels

SERIES = "Objects and tools"
HEADING = """
Objects and tools.
"""

FIGURES = []


def figure(name):
    f = Figure(name)
    FIGURES.append(f)
    return f


def covered(name, corners, unit=45):
    """A figure of the outline with these corners (in units of `unit` pixels), placed as the
    covering search first found it; the search's results are kept in the book of coverings."""
    f = Figure(name)
    pixels = polygon_pixels([(round(x * unit), round(y * unit)) for x, y in corners])
    count, first = BOOK.covering(pixels_key("outline", pixels), pixels)
    FIGURES.append(f)
    if first is None:
        f.design_problems.append("the seven tiles cannot cover the outline")
        return place_covering(f, [(0, 0, 0)] * 7)
    f.coverings = count
    return place_covering(f, first)


f = figure("Pencil")
f.grid("ls", 45, 1, 0); f.grid("lt1", 225, 3, 0); f.grid("pg", 90, 3, 0); f.grid("lt2", 45, 5, 0)
f.grid("st1", 90, 7, 0); f.near("ss", 45, (19, 9)); f.near("st2", 270, (-20, 0))

f = figure("Hammer")
f.put("ls", 45, (64, 0)); f.grid("lt1", 225, 4, 0); f.grid("lt2", 45, 4, 0)
f.near("pg", 135, (74, 64)); f.near("st1", 45, (74, 154)); f.near("ss", 45, (74, 200))
f.near("st2", 90, (31, 0))

f = figure("Bottle")
f.grid("lt1", 135, 0, 3); f.grid("pg", 0, 0, 3); f.grid("lt2", 315, 0, 5); f.grid("ls", 45, 0, 7)
f.near("st1", 180, (0, 63)); f.near("ss", 45, (10, 18)); f.near("st2", 180, (0, -14))

f = figure("Candlestick")
f.put("pg", 135, (64, 46)); f.near("st1", 45, (64, 136)); f.near("st2", 225, (64, 46))
f.near("ss", 0, (54, -19)); f.near("lt1", 135, (22, 181)); f.near("lt2", 225, (86, 181))
f.near("ls", 45, (54, 245))

f = figure("Umbrella")
f.grid("lt1", 45, 0, 1); f.grid("ls", 45, 2, 1); f.grid("lt2", 315, 4, 1)
f.near("st1", 180, (64, 0)); f.near("pg", 135, (74, 96)); f.near("ss", 45, (40, 200))
f.near("st2", 315, (-10, 180))

f = figure("Trophy")
f.grid("lt1", 135, 0, 0); f.grid("lt2", 225, 2, 0); f.near("st1", 270, (-32, 0)); f.near("st2", 90, (128, 0))
f.near("ss", 45, (41, 64)); f.near("pg", 45, (0, 110)); f.near("ls", 45, (32, 156))

f = figure("Double Axe")
f.put("pg", 135, (60, 40)); f.near("lt1", 90, (100, 0)); f.near("lt2", 270, (14, 0))
f.near("st1", 45, (60, 130)); f.near("ss", 45, (60, 176)); f.near("st2", 225, (60, 40))
f.near("ls", 45, (50, 222))

# Seen from the side: the back, a thick seat and two splayed legs.
f = figure("Chair")
f.grid("ls", 45, 2, 0); f.grid("pg", 90, 0, 2); f.grid("lt1", 225, 0, 2); f.grid("ss", 0, 2, 3)
f.grid("st1", 270, 3, 2); f.grid("lt2", 225, 0, 4); f.grid("st2", 270, 3, 4)

f = figure("Table")
f.grid("lt1", 225, 0, 0); f.grid("pg", 90, 0, 0); f.grid("lt2", 45, 2, 0); f.grid("ls", 45, 4, 0)
f.near("st1", 90, (0, 64)); f.near("st2", 270, (160, 64)); f.near("ss", 45, (80, 64))

f = figure("Teapot")
f.put("ls", 45, (64, 32)); f.near("lt1", 45, (0, 32)); f.near("lt2", 315, (128, 32))
f.near("st1", 180, (64, 0)); f.near("pg", 90, (150, -30)); f.near("ss", 45, (74, 96))
f.near("st2", 270, (-40, 20))

# A banner in two folds on its pole.
f = figure("Banner")
f.put("st2", 225, (0, 0)); f.put("pg", 135, (0, 0)); f.put("st1", 45, (0, 90))
f.put("ss", 45, (0, 135)); f.put("ls", 45, (45, 0)); f.put("lt1", 225, (109, 0))
f.put("lt2", 315, (45, 64))

f = figure("Table Lamp")
f.grid("lt1", 45, 0, 0); f.grid("ls", 45, 2, 0); f.grid("lt2", 315, 4, 0)
f.near("pg", 135, (74, 64)); f.near("ss", 45, (74, 200)); f.near("st1", 45, (29, 200))
f.near("st2", 315, (119, 200))

f = figure("Funnel")
f.grid("st1", 0, 0, 0); f.grid("st2", 0, 2, 0); f.grid("lt1", 135, 2, 2); f.grid("lt2", 315, 2, 2)
f.grid("ss", 0, 1, 0); f.grid("ls", 45, 2, 4); f.grid("pg", 90, 2, 0)

f = figure("Hand Bell")
f.grid("st1", 180, 4, 5); f.grid("st2", 180, 2, 5); f.grid("lt1", 135, 2, 0); f.grid("lt2", 315, 2, 0)
f.grid("ss", 0, 3, 4); f.grid("ls", 45, 2, 2); f.grid("pg", 90, 0, 4)

f = figure("Shovel")
f.put("ls", 45, (0, 180)); f.near("st1", 0, (0, 244)); f.near("ss", 45, (10, 135))
f.near("pg", 135, (10, 0)); f.near("st2", 45, (10, 90)); f.near("lt1", 180, (-13, -46))
f.near("lt2", 0, (-13, -20))

# A power drill seen from the side: the bit, the body, the grip raked back, the battery.
f = figure("Drill")
f.grid("st1", 270, 0, 0); f.grid("ls", 45, 1, 0); f.grid("lt1", 225, 3, 0); f.grid("lt2", 135, 2, 2)
f.grid("pg", 0, 2, 2); f.grid("ss", 0, 1, 4); f.grid("st2", 90, 3, 5)

# A pan with its lid's knob and a long straight handle.
f = figure("Saucepan")
f.grid("ls", 45, 0, 0); f.grid("lt1", 135, 2, 0); f.grid("lt2", 315, 2, 0); f.grid("st2", 180, 1, -1)
f.put("ss", 45, (128, 0)); f.put("st1", 315, (173, 0)); f.put("pg", 45, (173, 0))

# The flame on its wick touches the candle by a point.
f = figure("Candle")
f.grid("ls", 45, 0, 0); f.grid("lt1", 225, 0, 2); f.grid("lt2", 45, 0, 2); f.grid("ss", 0, 0, -2)
f.put("st1", 45, (-58, 128)); f.put("st2", 315, (-13, 128)); f.put("pg", 45, (-13, 128))

# A horn at each end of the face, a narrow waist, a broad foot.
f = figure("Anvil")
f.grid("lt1", 135, 0, 0); f.grid("ls", 45, 2, 0); f.grid("lt2", 225, 4, 0)
f.put("ss", 45, (74, 64)); f.put("st1", 45, (6, 109)); f.put("st2", 315, (51, 109)); f.put("pg", 45, (51, 109))

# A wide cup, its handle a small square on its corner, on a saucer.
f = figure("Cup and Saucer")
f.grid("lt1", 135, 0, 0); f.grid("ls", 45, 2, 0); f.grid("lt2", 225, 4, 0); f.grid("ss", 0, 5, 0)
f.put("pg", 45, (6, 64)); f.put("st1", 135, (96, 64)); f.put("st2", 225, (141, 64))

# A key's bow, its shaft and its bit, in units of the small square's side.
covered("Key", [(1, 0), (2, 1), (5, 1), (5, 3), (4, 3), (4, 2), (2, 2), (1, 3), (0, 2), (0, 1)])

# A goblet: a wide bowl of the large square between the large triangles, a short stem, a
# foot of the parallelogram squared off by the small triangles.
f = figure("Goblet")
f.put("lt1", 135, (0, 0)); f.put("ls", 45, (64, 0)); f.put("lt2", 225, (128, 0))
f.put("ss", 45, (74, 64)); f.put("pg", 45, (29, 109)); f.put("st1", 315, (29, 109))
f.put("st2", 135, (119, 109))

# An axe lying down: a tall head whose edge is the left side, and a long handle.
f = figure("Axe")
f.put("lt1", 315, (0, 0)); f.put("ls", 45, (0, 64)); f.put("lt2", 225, (0, 128))
f.put("pg", 45, (64, 64)); f.put("st1", 315, (64, 64)); f.put("st2", 135, (154, 64))
f.put("ss", 45, (199, 64))

# A bed seen from the side: the headboard, the mattress, a leg at each end.
f = figure("Bed")
f.put("ls", 45, (0, 0)); f.put("pg", 45, (64, 19)); f.put("st1", 315, (64, 19))
f.put("st2", 135, (154, 19)); f.put("ss", 45, (199, 19)); f.put("lt1", 135, (0, 64))
f.put("lt2", 225, (180, 64))

# A dumbbell: a weight at each end of a long bar, one the large square, one the large
# triangles squared.
f = figure("Dumbbell")
f.put("ls", 45, (0, 0)); f.put("pg", 45, (64, 10)); f.put("st1", 315, (64, 10))
f.put("st2", 135, (154, 10)); f.put("ss", 45, (199, 10)); f.put("lt1", 225, (244, 0))
f.put("lt2", 45, (244, 0))

# A slingshot: the fork of the large triangles on a block, and a long grip.
f = figure("Slingshot")
f.put("lt1", 315, (0, 0)); f.put("lt2", 45, (64, 0)); f.put("ls", 45, (32, 64))
f.put("pg", 135, (42, 128)); f.put("st1", 225, (42, 128)); f.put("st2", 45, (42, 218))
f.put("ss", 45, (42, 263))

# A screwdriver lying down: a rounded handle, a thin shaft ending in the blade.
f = figure("Screwdriver")
f.put("ls", 45, (0, 0)); f.put("lt1", 225, (64, 0)); f.put("lt2", 45, (64, 0))
f.put("st1", 270, (-32, 0)); f.put("ss", 45, (128, 10)); f.put("pg", 45, (173, 10))
f.put("st2", 315, (173, 10))

# A top hat from the side: a crown of the large square and the large triangles on a brim
# of the parallelogram squared off by the small triangles and lengthened by the small square.
f = figure("Top Hat")
f.put("lt1", 45, (0, 0)); f.put("lt2", 225, (0, 0)); f.put("ls", 45, (64, 0))
f.put("st1", 315, (-26, 64)); f.put("pg", 45, (-26, 64)); f.put("st2", 135, (64, 64))
f.put("ss", 45, (109, 64))

# A boot: a tall shaft, the instep sloping down to a long foot, a slanted toe.
f = figure("Boot")
f.put("ls", 45, (0, 0)); f.put("lt1", 45, (0, 64)); f.put("lt2", 225, (0, 64))
f.put("ss", 45, (0, 128)); f.put("st1", 315, (45, 128)); f.put("pg", 45, (45, 128))
f.put("st2", 315, (64, 83))

# A sword held up: the point, a broad blade, a slanted guard, the grip and its pommel.
f = figure("Sword")
f.put("st1", 180, (0, 0)); f.put("ls", 45, (0, 32)); f.put("lt1", 45, (0, 96))
f.put("lt2", 225, (0, 96)); f.put("pg", 45, (-36, 160)); f.put("ss", 45, (9, 205))
f.put("st2", 0, (0, 250))

# A rolling pin: a thick roller of the large square, the large triangles and the
# parallelogram, a handle at each end.
f = figure("Rolling Pin")
f.put("ss", 45, (0, 10)); f.put("ls", 45, (45, 0)); f.put("lt1", 225, (109, 0))
f.put("pg", 90, (109, 0)); f.put("lt2", 45, (173, 0)); f.put("st1", 45, (237, 10))
f.put("st2", 225, (237, 10))

# A direction sign: a board pointing the way on a tall post.
f = figure("Direction Sign")
f.put("ls", 45, (0, 0)); f.put("lt1", 315, (64, -32)); f.put("lt2", 225, (64, 32))
f.put("pg", 135, (9, 64)); f.put("st1", 225, (9, 64)); f.put("st2", 45, (9, 154))
f.put("ss", 45, (9, 199))

# A television: a wide screen of the large square, the parallelogram and the large
# triangles, on a stand that widens to its foot.
f = figure("Television")
f.put("ls", 45, (0, 0)); f.put("lt1", 225, (64, 0)); f.put("pg", 90, (64, 0))
f.put("lt2", 45, (128, 0)); f.put("ss", 45, (73, 64)); f.put("st1", 45, (28, 64))
f.put("st2", 315, (118, 64))

# A kitchen knife: a slim handle in line with the spine, the edge sweeping up to the point.
f = figure("Kitchen Knife")
f.put("st1", 315, (0, 0)); f.put("st2", 315, (136, 45)); f.put("lt1", 0, (91, 0))
f.put("lt2", 0, (181, 0)); f.put("ss", 45, (90, 45)); f.put("ls", 0, (136, 0))
f.put("pg", 45, (1, 0))


