# SPDX-License-Identifier: GPL-3.0-or-later
"""The seven tiles as the game draws them, for designing figures.

Every image is drawn from the same one-run-per-row rules as the game's tile images and
turned by the same counter-clockwise quarter turn, so the corner pixels and the inside
pixels computed here are exactly those the game shows and checks.
"""

TILE_NAMES = [
    "small-triangle-1", "small-triangle-2", "large-triangle-1", "large-triangle-2",
    "small-square", "large-square", "parallelogram",
]
TILE_SHAPE = [0, 0, 1, 1, 2, 3, 4]
MAX_ANGLE = [315, 315, 45, 45, 135]
ANGLE_STEP = 45

# Shape -> (width, height, run of row y, corner pixels) at 0 and at 45 degrees. The corners
# are listed in the same order at both angles (a triangle's right angle last), so that a
# corner keeps its number as the tile turns.
def _downward(w, h):
    return lambda y: (y, w - 1 - y)

def _right(w, h):
    return lambda y: (w - 1 - y, w - 1)

def _diamond(w, h):
    c = (h - 1) // 2
    return lambda y: (abs(c - y), w - 1 - abs(c - y))

def _full(w, h):
    return lambda y: (0, w - 1)

def _tall(w, h):
    return lambda y: (0, y) if y <= w - 1 else (y - (w - 1), w - 1)

def _wide(w, h):
    return lambda y: (y, y + w - h)

_IMAGES = {
    (0, 0): (65, 33, _downward, [(0, 0), (64, 0), (32, 32)]),
    (0, 45): (46, 46, _right, [(0, 45), (45, 0), (45, 45)]),
    (1, 0): (91, 46, _downward, [(0, 0), (90, 0), (45, 45)]),
    (1, 45): (65, 65, _right, [(0, 64), (64, 0), (64, 64)]),
    (2, 0): (65, 65, _diamond, [(32, 0), (64, 32), (32, 64), (0, 32)]),
    (2, 45): (46, 46, _full, [(0, 0), (45, 0), (45, 45), (0, 45)]),
    (3, 0): (91, 91, _diamond, [(45, 0), (90, 45), (45, 90), (0, 45)]),
    (3, 45): (65, 65, _full, [(0, 0), (64, 0), (64, 64), (0, 64)]),
    (4, 0): (65, 129, _tall, [(0, 0), (64, 64), (64, 128), (0, 64)]),
    (4, 45): (136, 46, _wide, [(0, 0), (90, 0), (135, 45), (45, 45)]),
}


class TileImage:
    """One shape at one angle: size, piece pixels, inside pixels, corners in outline order."""

    def __init__(self, width, height, piece, corners):
        self.width = width
        self.height = height
        self.piece = piece
        self.corners = corners
        self.inside = {
            (x, y) for (x, y) in piece
            if all(p in piece for p in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        }

    def quarter_turn(self):
        """Counter-clockwise on the screen: the old pixel (x, y) goes to (y, W - 1 - x)."""
        w = self.width
        turn = lambda p: (p[1], w - 1 - p[0])
        return TileImage(self.height, self.width, {turn(p) for p in self.piece},
                         [turn(c) for c in self.corners])


def _draw(shape, base):
    width, height, rule, corners = _IMAGES[(shape, base)]
    run = rule(width, height)
    piece = set()
    for y in range(height):
        first, last = run(y)
        piece.update((x, y) for x in range(first, last + 1))
    return TileImage(width, height, piece, list(corners))


_CACHE = {}

def image(shape, angle):
    """The image of a shape at an angle it can take."""
    key = (shape, angle)
    if key not in _CACHE:
        if angle % ANGLE_STEP or not 0 <= angle <= MAX_ANGLE[shape]:
            raise ValueError(f"shape {shape} cannot stand at {angle}")
        base = angle % 90
        turned = _draw(shape, base)
        for _ in range((angle - base) // 90):
            turned = turned.quarter_turn()
        _CACHE[key] = turned
    return _CACHE[key]


def tile_image(tile, angle):
    return image(TILE_SHAPE[tile], angle)


def tile_angles(tile):
    return list(range(0, MAX_ANGLE[TILE_SHAPE[tile]] + 1, ANGLE_STEP))


def corner_label(img, corner):
    """A corner's place on its image's edges: 'nw', 'n', 'e', 'se', ... ('c' never occurs)."""
    x, y = corner
    vertical = "n" if y == 0 else "s" if y == img.height - 1 else ""
    horizontal = "w" if x == 0 else "e" if x == img.width - 1 else ""
    return vertical + horizontal
