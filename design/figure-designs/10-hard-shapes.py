# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure, check_figure, looks_alike

SERIES = "Hard shapes"
HEADING = """
Hard shapes: abstract outlines that give little away. The first were found with the
covering search of design/cover-shape.py, the rest by design/search-hard-shapes.py, which
lays the seven tiles edge to edge and keeps a compact outline that hides most of their
edges; each has one covering by the seven tiles (a few, two), so careful reasoning always
finds it. No outline here is a turn or a mirror of another figure of the puzzle.
"""

FIGURES = []


def figure(name, covering):
    """A figure from a covering found by the search, its tiles on the 32-pixel grid."""
    f = Figure(name)
    for tile, (x, y, angle) in zip(['st1', 'st2', 'lt1', 'lt2', 'ss', 'ls', 'pg'], covering):
        f.put(tile, angle, (x, y))
    FIGURES.append(f)
    return f

figure("Sawtooth", [(0, 0, 90), (64, 128, 90), (0, 128, 315), (64, 192, 315), (0, 32, 0), (0, 192, 45), (0, 64, 0)])
figure("Bracket", [(64, 32, 90), (64, 96, 90), (0, 0, 135), (0, 64, 315), (64, 64, 0), (0, 128, 45), (0, 0, 0)])
figure("Spire", [(32, 32, 90), (64, 32, 270), (0, 64, 45), (64, 128, 315), (32, 0, 0), (0, 128, 45), (64, 64, 0)])
figure("Stake", [(64, 96, 270), (32, 96, 90), (0, 0, 135), (64, 64, 225), (32, 128, 0), (64, 0, 45), (0, 0, 0)])
figure("Comb", [(64, 96, 90), (0, 192, 0), (0, 64, 315), (0, 192, 315), (32, 192, 0), (0, 128, 45), (0, 0, 0)])
figure("Notched Post", [(0, 0, 0), (64, 64, 90), (0, 64, 315), (64, 128, 315), (64, 96, 0), (0, 128, 45), (0, 0, 0)])
figure("Pennant", [(64, 32, 270), (0, 64, 0), (0, 0, 225), (0, 64, 315), (32, 64, 0), (0, 128, 45), (0, 0, 90)])
figure("Ratchet", [(0, 0, 0), (64, 64, 90), (0, 64, 315), (64, 128, 315), (32, 0, 0), (0, 128, 45), (0, 0, 0)])
figure("Torn Flag", [(64, 64, 90), (0, 128, 0), (0, 0, 225), (0, 128, 315), (64, 32, 0), (0, 64, 45), (0, 0, 90)])
figure("Twin Peaks", [(64, 64, 90), (0, 64, 90), (0, 128, 315), (64, 192, 315), (0, 96, 0), (0, 192, 45), (0, 0, 0)])
figure("Totem", [(64, 0, 90), (64, 192, 90), (0, 64, 225), (0, 192, 315), (0, 96, 0), (0, 0, 45), (0, 128, 0)])
figure("Anchor Post", [(0, 64, 0), (0, 128, 90), (64, 0, 225), (0, 192, 315), (0, 160, 0), (0, 0, 45), (0, 64, 0)])
figure("Zipper", [(64, 128, 90), (64, 192, 90), (0, 0, 225), (0, 128, 315), (0, 32, 0), (0, 192, 45), (0, 64, 0)])
figure("Keyhole Post", [(0, 0, 0), (0, 64, 90), (0, 128, 315), (64, 192, 315), (0, 96, 0), (0, 192, 45), (0, 0, 0)])
figure("Bottle Opener", [(0, 0, 0), (64, 128, 90), (0, 64, 315), (0, 192, 225), (32, 0, 0), (0, 128, 45), (0, 0, 0)])
figure("Icicle", [(0, 0, 0), (64, 64, 90), (0, 64, 315), (0, 192, 225), (32, 0, 0), (0, 128, 45), (0, 0, 0)])

