# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure
from figure_outline import BOOK, pixels_key, place_covering

SERIES = "Simple shapes"
LEADING = 4  # the starting square with the large square moved, a first lesson
HEADING = """
Simple shapes: the first figures a newcomer meets. The first four are the starting square
with the large square moved; then shapes of growing difficulty.
"""

FIGURES = []


def figure(name, note=""):
    f = Figure(name, note)
    FIGURES.append(f)
    return f


def from_the_square(name, note, large_square_at, shift):
    """The starting square with the large square moved and the rest shifted."""
    f = figure(name, note)
    home = [(0, 0, 0), (64, 0, 0), (0, 64, 315), (64, 0, 45), (32, 0, 0), None, (0, 0, 0)]
    for tile, place in enumerate(home):
        if place:
            f.put(tile, place[2], (place[0] + shift[0], place[1] + shift[1]))
    f.put("ls", 45, large_square_at)
    return f


from_the_square("Zigzag", "The large square climbs onto the top edge.", (64, 0), (0, 64))
from_the_square("Lightning", "The large square steps out to the left.", (0, 64), (64, 0))
from_the_square("Hook", "The large square moves up to the right.", (128, 0), (0, 0))
from_the_square("Flag", "The large square hangs below the left side.", (0, 128), (0, 0))


def one_move(name, note, tile, angle, at):
    """The starting square with one tile moved elsewhere."""
    f = figure(name, note)
    home = {"st1": (0, (0, 0)), "st2": (0, (64, 0)), "lt1": (315, (0, 64)), "lt2": (45, (64, 0)),
            "ss": (0, (32, 0)), "ls": (45, (64, 64)), "pg": (0, (0, 0))}
    home[tile] = (angle, at)
    for key, (a, place) in home.items():
        f.put(key, a, place)
    return f


one_move("Ramp", "A large triangle slides from the left corner to the right.", "lt1", 315, (128, 64))
one_move("Signpost", "The large square climbs onto the left half.", "ls", 45, (0, -64))
one_move("Plug", "The large square sticks out at the right.", "ls", 45, (128, 32))
f = one_move("Footstool", "The two small triangles stand under the square as feet.", "st1", 180, (64, 128))
f.put("st2", 180, (0, 128))
one_move("Pendant", "A large triangle drops below the square to a point.", "lt1", 225, (64, 128))

# The starting square's top half, opened out: the large square between two large triangles.
f = figure("Big Triangle")
f.put("ls", 45, (64, 0))
f.put("lt1", 135, (0, 0))
f.put("lt2", 225, (128, 0))
f.put("pg", 90, (128, 0))
f.put("st1", 0, (64, 64))
f.put("ss", 0, (96, 64))
f.put("st2", 0, (128, 64))

f = figure("Rhomboid")
f.put("lt1", 135, (0, 0))
f.put("ls", 45, (64, 0))
f.put("pg", 0, (128, 0))
f.put("st1", 0, (64, 64))
f.put("ss", 0, (96, 64))
f.put("st2", 180, (128, 96))
f.put("lt2", 315, (192, 64))

# Everything turned a step: the pieces stand on the 45-pixel grid.
f = figure("Right Triangle")
f.put("ss", 45, (0, 0))
f.put("st1", 225, (45, 0))
f.put("ls", 0, (45, 0))
f.put("lt1", 0, (90, 0))
f.put("st2", 225, (0, 45))
f.put("lt2", 90, (45, 45))
f.put("pg", 135, (0, 45))

f = figure("Parallelogram")
f.put("st1", 0, (0, 0))
f.put("ss", 0, (32, 0))
f.put("st2", 0, (64, 0))
f.put("lt1", 45, (128, 0))
f.put("ls", 45, (192, 0))
f.put("lt2", 315, (256, 0))
f.put("pg", 90, (64, 0))

f = figure("Trapezoid")
f.put("ls", 45, (0, 0))
f.put("pg", 0, (64, 0))
f.put("lt1", 225, (0, 64))
f.put("ss", 0, (32, 64))
f.put("st1", 180, (0, 96))
f.put("st2", 180, (64, 96))
f.put("lt2", 315, (128, 64))

f = figure("Hexagon")
f.put("ss", 0, (0, 32))
f.put("st1", 270, (32, 0))
f.put("st2", 270, (32, 64))
f.put("ls", 45, (64, 0))
f.put("lt1", 315, (128, 0))
f.put("lt2", 225, (64, 64))
f.put("pg", 90, (64, 64))

f = figure("Long Rectangle")
f.put("st1", 0, (0, 0))
f.put("ss", 0, (32, 0))
f.put("st2", 0, (64, 0))
f.put("lt2", 315, (0, 0))
f.put("pg", 90, (64, 0))
f.put("lt1", 45, (128, 0))
f.put("ls", 45, (192, 0))

f = figure("Diamond")
f.put("ls", 0, (45, 0))
f.put("lt1", 180, (0, 45))
f.put("pg", 135, (90, 45))
f.put("lt2", 90, (135, 45))
f.put("ss", 45, (45, 90))
f.put("st1", 135, (0, 90))
f.put("st2", 135, (45, 135))

f = figure("Wide Trapezoid")
f.put("st2", 180, (0, 32))
f.put("ss", 0, (32, 0))
f.put("st1", 0, (64, 0))
f.put("pg", 90, (64, 0))
f.put("lt1", 45, (128, 0))
f.put("ls", 45, (192, 0))
f.put("lt2", 315, (256, 0))


# Shapes with a dent, drawn as outlines on the 32-pixel grid and covered by the search.
def outline_pixels(corners):
    """The pixels of a polygon with corners in 32-pixel cells, drawn as the tiles draw
    their sides: a pixel on a side or inside it, none beside a slanted side."""
    points = [(32 * x, 32 * y) for x, y in corners]
    sides = list(zip(points, points[1:] + points[:1]))

    def on_side(x, y):
        return any((x - x1) * (y2 - y1) == (y - y1) * (x2 - x1)
                   and min(x1, x2) <= x <= max(x1, x2) and min(y1, y2) <= y <= max(y1, y2)
                   for (x1, y1), (x2, y2) in sides)

    def inside(x, y):
        crossings = sum(1 for (x1, y1), (x2, y2) in sides
                        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1))
        return crossings % 2 == 1

    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return {(x, y) for y in range(min(ys), max(ys) + 1) for x in range(min(xs), max(xs) + 1)
            if on_side(x, y) or inside(x, y)}


def outlined(name, note, corners):
    f = figure(name, note)
    pixels = outline_pixels(corners)
    count, first = BOOK.covering(pixels_key("outline", pixels), pixels)
    if first is None:
        f.design_problems.append("the seven tiles cannot cover the outline")
        return place_covering(f, [(0, 0, 0)] * 7)
    return place_covering(f, first)


outlined("Bow Tie", "Two wings pinched to a knot in the middle.",
         [(0, 0), (2, 2), (4, 0), (4, 6), (2, 4), (0, 6)])
outlined("Podium", "A block on a wide step.",
         [(0, 2), (2, 2), (2, 0), (4, 0), (4, 2), (6, 2), (6, 4), (0, 4)])
outlined("Arch", "A bevelled block with a square opening underneath.",
         [(0, 4), (0, 2), (2, 0), (4, 0), (6, 2), (6, 4), (4, 4), (4, 2), (2, 2), (2, 4)])
outlined("Staircase", "Three steps on a slanted stringer.",
         [(0, 6), (0, 4), (2, 4), (2, 2), (4, 2), (4, 0), (6, 0), (6, 2), (2, 6)])
outlined("Chevron", "Two slanted bars meeting at a flat top.",
         [(4, 0), (6, 0), (10, 4), (8, 4), (6, 2), (4, 2), (2, 4), (0, 4)])
outlined("Bench", "A long seat on two splayed legs.",
         [(0, 0), (6, 0), (6, 4), (4, 2), (2, 2), (0, 4)])
