# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import UP, Figure

SERIES = "Symbols"
HEADING = """
Symbols: signs read at a glance, most of them in every direction they can point.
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
FIGURES.extend(f.headings(UP, "Arrow pointing {}"))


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
