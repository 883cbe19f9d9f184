# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure
from figure_outline import from_outline, from_polygon

SERIES = "Symbols"
HEADING = """
Symbols: signs read at a glance.
"""

FIGURES = []


def figure(name):
    f = Figure(name)
    FIGURES.append(f)
    return f


# A long arrow: the small square and the small triangles make the head, the large square,
# the parallelogram and the large triangles a shaft of even width.
f = figure("Arrow pointing up")
f.grid("ss", 0, 1, 0); f.grid("st1", 180, 0, 1); f.grid("st2", 180, 2, 1)
f.grid("ls", 45, 1, 2); f.grid("pg", 0, 1, 4); f.grid("lt1", 135, 1, 4); f.grid("lt2", 315, 1, 6)

# A crescent moon: a thick back, both horns drawn out to sharp tips by the large triangles.
f = figure("Crescent Moon")
f.put("st1", 0, (64, 0)); f.put("st2", 180, (0, 32)); f.put("lt1", 135, (0, 128))
f.put("lt2", 315, (64, 192)); f.put("ss", 0, (32, 0)); f.put("ls", 45, (0, 64))
f.put("pg", 0, (0, 128))

# The greater-than sign: two broad bars meeting in a point, the notch as deep as the bars are long.
f = figure("Greater-Than Sign")
f.put("st1", 135, (0, 0)); f.put("st2", 315, (90, 0)); f.put("lt1", 0, (90, 90))
f.put("lt2", 180, (0, 135)); f.put("ss", 45, (45, 0)); f.put("ls", 0, (45, 90))
f.put("pg", 45, (45, 45))


def drawn(name, rows):
    """A sign drawn on the 32-pixel grid (see figure_outline) and covered by the search."""
    f = from_outline(name, rows)
    FIGURES.append(f)
    return f


def traced(name, corners, unit):
    """A sign drawn as a polygon with corners on a grid of `unit` pixels and covered by the
    search: 45 for signs whose strokes run at a slant."""
    f = from_polygon(name, corners, unit)
    FIGURES.append(f)
    return f


drawn("Cross", ["..##..",
                "..##..",
                "◥####◤",
                ".◥##◤.",
                "..##..",
                "..##.."])

# A short stroke down to the right, a long one up to the right, each a large square wide.
traced("Check Mark", [(0, 2), (1, 1), (2, 2), (4, 0), (5, 1), (2, 4)], 45)

# A tilted head, a stem and a flag.
traced("Music Note", [(0, 5), (1, 4), (1, 0), (2, 0), (3, 1), (3, 2), (2, 2), (2, 5), (1, 6)], 45)

# A slanted bar, a step out to the right and a long stroke down to a point.
f = figure("Lightning Bolt")
f.grid("pg", 90, 3, 0); f.grid("ls", 45, 3, 2); f.grid("lt1", 225, 5, 2)
f.grid("st2", 0, 3, 4); f.grid("ss", 0, 2, 4); f.grid("st1", 180, 1, 5); f.grid("lt2", 225, 1, 6)


# Signs laid tile by tile on the 32-pixel grid; the outline each one makes is above it.

#  ◥####◤
#  .◥##◤.
#  .◢##◣.
#  ◢####◣
f = figure("Hourglass")
f.grid("ls", 45, 2, 2); f.grid("pg", 90, 2, 0); f.grid("lt1", 315, 4, 2); f.grid("lt2", 45, 0, 2)
f.grid("ss", 0, 1, 0); f.grid("st1", 0, 0, 0); f.grid("st2", 0, 2, 0)

#  ◣.◣◢◣◢    three points on a band
#  #◣####
#  ◥####◤
#  .◥##◤.
f = figure("Crown")
f.grid("ls", 45, 2, 2); f.grid("pg", 0, 0, 0); f.grid("lt1", 225, 4, 2); f.grid("lt2", 315, 2, 0)
f.grid("ss", 0, 3, 0); f.grid("st1", 180, 4, 1); f.grid("st2", 270, 5, 0)

# A stick with a slanted tip under a crook: the large square, turned a step, is the bend,
# with a large triangle either side of it.
f = figure("Candy Cane")
f.grid("ls", 0, 0, -1, 45); f.grid("lt1", 90, 0, 0, 45); f.grid("lt2", 270, 1, 0, 45)
f.grid("st1", 45, 0, 1, 45); f.grid("ss", 45, 0, 2, 45); f.grid("st2", 225, 0, 3, 45)
f.grid("pg", 135, 0, 3, 45)

# The return key's arrow: a head pointing left on a short shaft that turns up at its end.
f = figure("Return Arrow")
f.grid("st1", 270, 1, 1); f.grid("ss", 0, 0, 2); f.grid("st2", 270, 1, 3); f.grid("ls", 45, 2, 2)
f.grid("lt2", 315, 4, 2); f.grid("pg", 0, 4, 0); f.grid("lt1", 135, 4, 0)

# An arrowhead: a broad point with a notch cut into its back.
f = figure("Arrowhead")
f.put("st1", 90, (128, 0)); f.put("st2", 90, (128, 64)); f.put("lt1", 135, (0, 0))
f.put("lt2", 45, (64, 64)); f.put("ss", 0, (128, 32)); f.put("ls", 45, (64, 0))
f.put("pg", 90, (0, 64))
