# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure
from figure_outline import BOOK, pixels_key, place_covering
from figure_solver import polygon_pixels

SERIES = "Plants"
HEADING = """
Plants: trees, flowers and the fruit of the garden.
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


f = figure("Fir Tree")
f.grid("st1", 180, 1, 1); f.grid("ss", 0, 2, 0); f.grid("st2", 180, 3, 1)
f.grid("lt1", 45, 0, 2); f.grid("ls", 45, 2, 2); f.grid("lt2", 315, 4, 2)
f.near("pg", 135, (74, 128))

# The tulip's cup of three petals is two large triangles with the small square between them.
TULIP_HEAD = (("lt1", 315, 0, 0), ("ss", 0, 1, 0), ("lt2", 45, 2, 0))

# Its stem bends down to a pot with two lugs.
f = figure("Tulip in a Pot")
for tile, angle, column, row in TULIP_HEAD:
    f.grid(tile, angle, column, row)
f.grid("pg", 90, -1, 2); f.grid("ls", 45, -1, 4); f.grid("st1", 270, -2, 4); f.grid("st2", 90, 1, 4)

# A cap of three, a short stem on a tuft of grass.
f = figure("Mushroom")
f.grid("lt1", 45, 0, 0); f.grid("ls", 45, 2, 0); f.grid("lt2", 315, 4, 0); f.grid("st1", 180, 2, -1)
f.put("ss", 45, (74, 64)); f.put("st2", 315, (29, 109)); f.put("pg", 45, (29, 109))

# In units of the small square's side: a broad crown on a thin trunk; a leaf on its stalk.
covered("Tree", [(1, 0), (3, 0), (4, 1), (3, 2), (3, 4), (2, 4), (2, 2), (1, 2), (0, 1)])
covered("Leaf", [(1, 0), (2, 1), (2, 5), (1, 6), (1, 4), (0, 3), (0, 1)])

# A trunk capped by a point, one arm raised diagonally on the left, one bent upwards on the right.
f = figure("Cactus")
f.put("st1", 180, (0, -32)); f.put("lt1", 45, (0, 0)); f.put("lt2", 225, (0, 0)); f.put("ls", 45, (0, 64))
f.put("pg", 0, (-64, 0)); f.put("ss", 45, (64, 64)); f.put("st2", 45, (64, 19))

# A round crown on a short stem in a pot wider at the rim than at the foot.
f = figure("Potted Plant")
f.put("lt1", 270, (45, 0)); f.put("ls", 0, (90, 0)); f.put("st1", 225, (90, 0)); f.put("st2", 315, (90, 45))
f.put("ss", 45, (90, 90)); f.put("pg", 45, (45, 135)); f.put("lt2", 0, (135, 135))
