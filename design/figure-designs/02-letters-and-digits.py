# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure
from figure_outline import from_outline, place_covering

SERIES = "Letters and digits"
HEADING = """
Letters and digits.
"""

FIGURES = []


def figure(name):
    f = Figure(name)
    FIGURES.append(f)
    return f


def drawn(name, rows, covering=None):
    """A block letter drawn on the 32-pixel grid (see figure_outline) and covered by the
    search; `covering` replaces the search's first covering where that one is not sound."""
    f = from_outline(name, rows)
    if covering:
        place_covering(f, covering)
    FIGURES.append(f)
    return f


f = figure("Letter L")
f.grid("lt1", 135, 0, 0); f.grid("st1", 90, 0, 0); f.grid("ss", 0, 0, 1); f.grid("st2", 270, 1, 2)
f.grid("pg", 0, 0, 2); f.grid("lt2", 315, 0, 4); f.grid("ls", 45, 2, 4)

f = figure("Letter T")
f.grid("st1", 0, 0, 0); f.grid("ss", 0, 1, 0); f.grid("st2", 0, 2, 0); f.grid("lt2", 315, 0, 0)
f.grid("pg", 90, 2, 0); f.grid("lt1", 45, 4, 0); f.grid("ls", 45, 2, 2)

f = figure("Letter J")
f.grid("lt1", 135, 2, 0); f.grid("st1", 90, 2, 0); f.grid("ss", 0, 2, 1); f.grid("st2", 270, 3, 2)
f.grid("pg", 0, 2, 2); f.grid("lt2", 315, 2, 4); f.grid("ls", 45, 0, 4)

f = figure("Letter C")
f.grid("st1", 270, 1, 0); f.grid("ss", 0, 0, 1); f.grid("st2", 270, 1, 2); f.grid("pg", 0, 0, 2)
f.grid("lt1", 135, 2, 0); f.grid("lt2", 315, 2, 0); f.grid("ls", 45, 2, 4)

f = figure("Letter U")
f.grid("lt1", 135, 0, 0); f.grid("st1", 90, 0, 0); f.grid("ss", 0, 0, 1); f.grid("st2", 270, 1, 2)
f.grid("lt2", 225, 2, 2); f.grid("pg", 90, 2, 2); f.grid("ls", 45, 4, 0)

f = figure("Letter E")
f.put("ls", 45, (0, 45)); f.put("lt1", 225, (0, 109)); f.put("lt2", 45, (0, 109))
f.near("pg", 45, (0, 0)); f.near("ss", 45, (64, 66)); f.near("st1", 225, (64, 129))
f.near("st2", 45, (64, 129))

# A narrow stem under a heavy top bar with a cut end, and a wedge for the middle bar.
f = figure("Letter F")
f.put("st1", 225, (0, 0)); f.put("pg", 135, (0, 0)); f.put("st2", 45, (0, 91))
f.put("ss", 45, (0, 136)); f.put("ls", 45, (45, 0)); f.put("lt1", 225, (109, 0))
f.put("lt2", 225, (45, 90))

f = figure("Letter N")
f.grid("ls", 45, 0, 0); f.grid("lt1", 225, 0, 2); f.grid("lt2", 45, 0, 2); f.grid("pg", 0, 2, 0)
f.near("ss", 45, (128, 83)); f.near("st1", 225, (128, 38)); f.near("st2", 45, (128, 38))

f = figure("Letter Z")
f.grid("lt1", 225, 0, 0); f.grid("lt2", 45, 0, 0); f.grid("ls", 45, 2, 0); f.grid("pg", 90, 0, 2)
f.near("ss", 45, (0, 128)); f.near("st1", 225, (45, 128)); f.near("st2", 45, (45, 128))

f = figure("Digit 7")
f.grid("st1", 0, 0, 0); f.grid("ss", 0, 1, 0); f.grid("st2", 0, 2, 0); f.grid("lt2", 315, 0, 0)
f.grid("lt1", 45, 2, 0); f.grid("ls", 45, 4, 0); f.grid("pg", 90, 2, 2)

f = figure("Digit 1")
f.grid("pg", 0, 1, 0); f.grid("lt1", 135, 1, 0); f.grid("lt2", 315, 1, 2); f.grid("ls", 45, 1, 4)
f.near("st1", 45, (0, 0)); f.near("ss", 45, (-13, 147)); f.near("st2", 315, (96, 147))

# The open four of a digital display: a short upright, the bar, and the stem through it.
f = figure("Digit 4")
f.put("ss", 45, (0, 0)); f.put("st1", 315, (0, 45)); f.put("pg", 45, (0, 45))
f.put("st2", 135, (90, 45)); f.put("ls", 45, (135, 0)); f.put("lt1", 315, (135, 64))
f.put("lt2", 135, (135, 64))


# Block letters drawn as outlines: strokes two cells wide, diagonals of half cells, and
# counters as holes the tiles close around.
drawn("Letter K", ["##◢#◤",
                   "###◤.",
                   "###◣.",
                   "##◥#.",
                   "◥◤.◥."])

drawn("Letter V", ["##..##",
                   "##..##",
                   "◥#◣◢#◤",
                   ".◥##◤.",
                   "..◥◤.."])

# The search's first covering of the D overlaps two tiles; this one is exact.
drawn("Letter D", ["##◣.",
                   "###◣",
                   "#◤##",
                   "#◣##",
                   "◥##◤"],
      [(63, 63, 90), (94, 95, 90), (0, 63, 225), (31, 94, 45), (0, 94, 0), (0, 0, 45), (63, 0, 0)])


# Block letters laid tile by tile on the 32-pixel grid, found by looking for the layout of
# the seven tiles closest to the letter's outline; the outline each one makes is above it.

#  .◢##◣.    a flat top, a counter the tiles close, and two legs
#  ◢#◤◥#◣
#  ######
#  ##◤..◥
f = figure("Letter A")
f.grid("ls", 45, 0, 2); f.grid("pg", 90, 0, 0); f.grid("lt1", 225, 2, 2); f.grid("lt2", 45, 3, 1)
f.grid("ss", 0, 3, 0); f.grid("st1", 90, 5, 1); f.grid("st2", 270, 5, 2)

#  ◢##◣      a bowl on the stem and a leg kicked out
#  ###◤
#  ###◣
#  ##◥#
#  ##.◥
f = figure("Letter R")
f.grid("ls", 45, 0, 1); f.grid("pg", 0, 2, 1); f.grid("lt1", 135, 0, 3); f.grid("lt2", 315, 0, 3)
f.grid("ss", 0, 2, 0); f.grid("st1", 0, 1, 0); f.grid("st2", 180, 0, 0)

#  .◢◣.
#  ◢##◣
#  ##◣.
#  ###◣
#  .◢##
#  ◢###
f = figure("Letter S")
f.grid("ls", 45, 0, 1); f.grid("pg", 0, 2, 1); f.grid("lt1", 45, 0, -1); f.grid("lt2", 315, 2, -1)
f.grid("ss", 0, 1, 3); f.grid("st1", 180, 0, 4); f.grid("st2", 180, 2, 4)

#  ##..◢◣    two arms meeting on a stem (the old Y hung its stem on a corner)
#  ##◣◢#◤
#  ◥###◤.
#  .◥##..
#  ..##..
f = figure("Letter Y")
f.grid("ls", 45, 2, 3); f.grid("pg", 0, 0, 0); f.grid("lt1", 135, 0, 0); f.grid("lt2", 315, 2, 1)
f.grid("ss", 0, 3, 1); f.grid("st1", 270, 4, 0); f.grid("st2", 90, 5, 0)

#  .◢...     a hooked top, a diagonal and a foot
#  ◢###.
#  ..##.
#  .◢#◤.
#  ◢##◣.
#  ####◣
f = figure("Digit 2")
f.grid("ls", 45, 2, 0); f.grid("pg", 90, 0, 2); f.grid("lt1", 225, 0, 4); f.grid("lt2", 45, 0, -1)
f.grid("ss", 0, 2, 3); f.grid("st1", 180, 1, 4); f.grid("st2", 180, 3, 4)


# Letters whose outlines were searched over stroke widths of 45 and 64 pixels: the only
# straight-stemmed H the tiles make has its outer corners cut, and the I is a slab-serif beam.
f = figure("Letter H")
place_covering(f, [(0, 44, 315), (0, 133, 135), (0, 0, 270), (109, 0, 90), (0, 88, 45), (45, 57, 45),
                   (109, 44, 135)])

f = figure("Letter I")
place_covering(f, [(0, 109, 315), (89, 109, 135), (4, 0, 135), (4, 0, 315), (45, 64, 45), (67, 0, 45),
                   (0, 109, 45)])

# A P whose bowl is open below, as a stencil cuts it: the stem, a bar and a pointed bowl.
f = figure("Letter P")
place_covering(f, [(108, 0, 315), (109, 44, 225), (0, 0, 135), (0, 63, 315), (63, 0, 45), (0, 126, 45),
                   (0, 0, 0)])


# A cross of a heavy stroke and a light one, as a serif face draws it: the heavy stroke is
# the large square between two large triangles and the parallelogram, the light one a square
# of small triangles and the small square, both cut square across at their ends.
f = figure("Letter X")
f.put("ls", 0, (0, 0)); f.put("lt1", 180, (45, 45)); f.put("pg", 45, (45, 90)); f.put("lt2", 0, (90, 135))
f.near("ss", 0, (96, 20)); f.near("st1", 180, (20, 97)); f.near("st2", 0, (20, 129))

# Digits of bars 45 pixels thick whose outer corners are cut where a pen would round them.
f = figure("Digit 3")
f.put("pg", 45, (0, 0)); f.put("ls", 45, (71, 45)); f.put("ss", 45, (26, 64))
f.put("st1", 45, (90, 109)); f.put("st2", 225, (90, 109))
f.put("lt1", 180, (0, 154)); f.put("lt2", 0, (45, 154))

f = figure("Digit 5")
f.put("ls", 45, (0, 0)); f.put("ss", 45, (64, 0)); f.put("pg", 45, (0, 64))
f.put("st1", 45, (90, 109)); f.put("st2", 225, (90, 109))
f.put("lt1", 180, (0, 154)); f.put("lt2", 0, (45, 154))
