# SPDX-License-Identifier: GPL-3.0-or-later
import importlib.util
import os

from figure_design import check_figure, looks_alike
from figure_outline import from_polygon

SERIES = "Convex shapes"
HEADING = """
Convex shapes: every convex outline the seven tiles can make, as the covering search found
them (a rectangle with its corners cut on the 32-pixel grid, area 16 cells), each at every
turn that shows a new silhouette. The shapes the simple shapes show already appear here
only turned. An outline without a dent hides every tile edge, so these are hard.
"""

FIGURES = []

_simple_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "01-simple-shapes.py")
_spec = importlib.util.spec_from_file_location("simple_shapes_for_turning", _simple_path)
_simple = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_simple)
SIMPLE = {f.name: f for f in _simple.FIGURES}

# Found by the search over every cut rectangle of 16 cells (design/cover-shape.py covers each).
PENTAGONS = [
    ("Pentagon", [(0, 0), (4, 0), (5, 1), (1, 5), (0, 4)]),
    ("Long Hexagon", [(0, 0), (2, 0), (5, 3), (5, 5), (3, 5), (0, 2)]),
]

# Turns that another series shows as something else.
SHOWN_ELSEWHERE = {"Big Triangle turned 180°"}  # the Pyramid among the buildings

shapes = [SIMPLE[n] for n in ("Big Triangle", "Rhomboid", "Parallelogram", "Trapezoid",
                              "Hexagon", "Long Rectangle", "Wide Trapezoid")]
shapes += [from_polygon(name, corners) for name, corners in PENTAGONS]
FIGURES.extend(shapes[-len(PENTAGONS):])



# Every turn that is new: not the same shape as one shown before (here or among the simple
# shapes).
seen = [check_figure(f).silhouette for f in list(SIMPLE.values()) + FIGURES]
for shape in shapes:
    for steps in range(1, 8):
        turned = shape.turned(f"{shape.name} turned {45 * steps}°", steps)
        report = check_figure(turned)
        if (report.problems or turned.name in SHOWN_ELSEWHERE
                or any(looks_alike(report.silhouette, s) for s in seen)):
            continue
        seen.append(report.silhouette)
        FIGURES.append(turned)
