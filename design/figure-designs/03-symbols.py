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
