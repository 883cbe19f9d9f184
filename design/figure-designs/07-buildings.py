# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure
from figure_outline import BOOK, pixels_key, place_covering
from figure_solver import polygon_pixels

SERIES = "Buildings"
HEADING = """
Buildings.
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


# Walls of the large square and a square of two large triangles, a roof of the small
# pieces, and the parallelogram standing on the roof as the chimney.
f = figure("House")
f.grid("ls", 45, 0, 2); f.grid("lt1", 225, 2, 2); f.grid("lt2", 45, 2, 2)
f.grid("st1", 180, 0, 1); f.grid("ss", 0, 1, 0); f.grid("st2", 180, 2, 1)
f.put("pg", 135, (9, 55), "sw")

f = figure("Church")
f.put("st2", 225, (0, 46)); f.put("pg", 135, (0, 46)); f.put("st1", 45, (0, 136))
f.put("ss", 45, (0, 181)); f.put("lt2", 180, (-23, 1))
f.put("ls", 45, (45, 162)); f.put("lt1", 315, (109, 162))

f = figure("Castle")
f.grid("lt1", 225, 0, 2); f.grid("pg", 90, 0, 2); f.grid("lt2", 45, 2, 2)
f.grid("ls", 45, 0, 0); f.near("ss", 45, (83, 18)); f.near("st1", 180, (75, -15))
f.near("st2", 90, (0, -60))

f = figure("Pagoda")
f.grid("st1", 180, 0, 1); f.grid("ss", 0, 1, 0); f.grid("st2", 180, 2, 1)
f.grid("ls", 45, 1, 2); f.grid("lt1", 45, -1, 2); f.grid("lt2", 315, 3, 2)
f.near("pg", 45, (0, 128))

f = figure("Tower")
f.put("ls", 45, (40, 200)); f.near("lt1", 45, (-24, 200)); f.near("lt2", 315, (104, 200))
f.near("ss", 45, (50, 155)); f.near("pg", 135, (50, 20)); f.near("st1", 45, (50, 110))
f.near("st2", 180, (40, -10))

f = figure("Lighthouse")
f.put("st2", 225, (10, 91)); f.put("pg", 135, (10, 91)); f.put("st1", 45, (10, 181))
f.put("ss", 45, (10, 45)); f.put("lt2", 180, (-13, 0))
f.near("ls", 45, (0, 226)); f.near("lt1", 315, (64, 226))

f = figure("Circus Tent")
f.grid("lt1", 45, 0, 2); f.grid("ls", 45, 2, 2); f.grid("lt2", 315, 4, 2)
f.grid("st1", 180, 1, 1); f.grid("ss", 0, 2, 0); f.grid("st2", 180, 3, 1)
f.near("pg", 135, (74, -120))

f = figure("Barn and Silo")
f.grid("ls", 45, 0, 2); f.grid("lt1", 225, 2, 2); f.grid("lt2", 45, 2, 2)
f.grid("st1", 180, 0, 1); f.grid("ss", 0, 1, 0); f.grid("st2", 180, 2, 1)
f.near("pg", 135, (128, 0))

# A shed roof of two teeth and a chimney over a long hall.
f = figure("Factory")
f.grid("pg", 90, 2, 2); f.grid("lt1", 225, 2, 2); f.grid("lt2", 45, 4, 2); f.grid("ls", 45, 0, 2)
f.put("st1", 45, (109, 19)); f.put("st2", 45, (154, 19)); f.put("ss", 45, (10, 19))

# A tall block, a narrower storey on top and a mast; a low wing at its foot.
f = figure("Skyscraper")
f.grid("pg", 0, 0, 2); f.grid("lt1", 135, 0, 2); f.grid("lt2", 315, 0, 4); f.grid("ls", 45, 0, 0)
f.grid("st2", 90, 2, 4); f.put("ss", 45, (10, -45)); f.put("st1", 315, (10, -90))

# A steep roof over low walls, a shed at the side.
f = figure("Chalet")
f.put("ls", 0, (45, 0)); f.put("lt1", 180, (0, 45)); f.put("lt2", 180, (90, 45))
f.put("st1", 315, (22, 91)); f.put("pg", 45, (22, 91)); f.put("st2", 135, (112, 91)); f.put("ss", 45, (-23, 91))

# A ridge tent with its door open; an igloo with its tunnel (units of the small square's side).
covered("Tent", [(0, 3), (3, 0), (6, 3), (4, 3), (3, 2), (2, 3)])
covered("Igloo", [(1, 0), (3, 0), (4, 1), (5, 1), (5, 2), (0, 2), (0, 1)])

# The big triangle of the first series, standing on its long side.
f = Figure("Pyramid")
for tile, angle, at in [("ls", 45, (64, 0)), ("lt1", 135, (0, 0)), ("lt2", 225, (128, 0)),
                        ("pg", 90, (128, 0)), ("st1", 0, (64, 64)), ("ss", 0, (96, 64)),
                        ("st2", 0, (128, 64))]:
    f.put(tile, angle, at)
FIGURES.append(f.turned("Pyramid", 4))
