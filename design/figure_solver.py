# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the ways seven tiles cover a silhouette, and which of them match the recorded one.

A player sees only the silhouette, so any covering counts, and the game accepts any covering
that is exact to the pixel: it first matches the tiles with the recorded places (allowing
exchanged triangles, re-split squares and a square exchanged with its pair of triangles) and
otherwise looks for an exact covering near where the tiles lie. A figure with several
coverings is therefore no trap and need not come late in its series. `solve` searches
coverings the way one lays tiles by hand: the highest, then leftmost, uncovered point of the
silhouette must be the highest point of some tile, so each step tries every tile left at
every angle there.

Pixels are kept as bits of Python integers, row after row; the tiles' 45-degree sides are
45 pixels where 45.25 would be exact, so placements are allowed a few pixels of slack.
"""

from figure_tiles import TILE_SHAPE, MAX_ANGLE, ANGLE_STEP, image

SHAPE_TILES = {0: (0, 1), 1: (2, 3), 2: (4,), 3: (5,), 4: (6,)}
SLACK = 30          # pixels of a placed tile's inside allowed outside the silhouette or on others
SLIVER = 2          # uncovered strips this thin are rounding, not room for a tile
NEAR = 7            # the game's snap tolerance
PAD = 4
REACH = 3           # pixels the anchor may lie off where a tile's own corner would put it


class Canvas:
    def __init__(self, pixels):
        xs = [x for x, _ in pixels]
        ys = [y for _, y in pixels]
        self.left, self.top = min(xs) - PAD, min(ys) - PAD
        self.width = max(xs) - self.left + 1 + PAD
        self.height = max(ys) - self.top + 1 + PAD
        self.target = self.mask(pixels)

    def index(self, x, y):
        return (y - self.top) * self.width + (x - self.left)

    def mask(self, pixels):
        bits = 0
        for x, y in pixels:
            bits |= 1 << self.index(x, y)
        return bits

    def erode(self, bits):
        w = self.width
        for _ in range(SLIVER):
            bits &= (bits << 1) & (bits >> 1) & (bits << w) & (bits >> w)
        return bits

    def point(self, bit):
        return (bit % self.width + self.left, bit // self.width + self.top)


class ShapeAt:
    """One shape at one angle: its masks at the image's origin and its first inside pixel."""

    def __init__(self, canvas, shape, angle):
        img = image(shape, angle)
        self.shape, self.angle, self.img = shape, angle, img
        # Where the search's anchor falls on this tile when it fills a corner of its own:
        # the first pixel left after wearing SLIVER pixels off its edges.
        worn = set(img.piece)
        for _ in range(SLIVER):
            worn = {(x, y) for (x, y) in worn
                    if {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)} <= worn}
        self.first = min(worn, key=lambda p: (p[1], p[0]))
        row = lambda pixels: sum(1 << (y * canvas.width + x) for (x, y) in pixels)
        self.piece = row(img.piece)
        self.inside = row(img.inside)
        self.corners = img.corners
        self.corner_bits = row(img.corners)


def solve(pixels, limit=50):
    """Coverings of a silhouette (full-scale piece pixels) by the seven tiles: lists of
    (tile, x, y, angle), at most `limit` of them."""
    canvas = Canvas(pixels)
    target_points = set(pixels)
    shapes = {s: [ShapeAt(canvas, s, a) for a in range(0, MAX_ANGLE[s] + 1, ANGLE_STEP)]
              for s in range(5)}
    solutions = []
    counts = {0: 2, 1: 2, 2: 1, 3: 1, 4: 1}

    outside = ((1 << (canvas.width * canvas.height)) - 1) & ~canvas.target
    right, bottom = canvas.left + canvas.width, canvas.top + canvas.height
    offsets = range(-REACH, REACH + 1)

    def search(covered, inside, placed):
        if len(solutions) >= limit:
            return
        remaining = canvas.erode(canvas.target & ~covered)
        if len(placed) == 7:
            if remaining == 0:
                solutions.append(list(placed))
            return
        if remaining == 0:
            return
        anchor = (remaining & -remaining).bit_length() - 1
        ax, ay = canvas.point(anchor)
        blocked = outside | inside
        for shape, left in counts.items():
            if left == 0:
                continue
            for at in shapes[shape]:
                best = None
                for dy in offsets:
                    oy = ay + dy - at.first[1]
                    if oy < canvas.top or oy + at.img.height > bottom:
                        continue
                    for dx in offsets:
                        ox = ax + dx - at.first[0]
                        if ox < canvas.left or ox + at.img.width > right:
                            continue
                        shift = (oy - canvas.top) * canvas.width + (ox - canvas.left)
                        if anchor < shift or not (at.piece >> (anchor - shift)) & 1:
                            continue
                        if (at.corner_bits << shift) & outside:
                            continue
                        cost = ((at.inside << shift) & blocked).bit_count()
                        if cost <= SLACK and (best is None or cost < best[0]):
                            best = (cost, ox, oy, shift)
                if best is None:
                    continue
                _, ox, oy, shift = best
                counts[shape] -= 1
                placed.append((shape, ox, oy, at.angle))
                search(covered | (at.piece << shift), inside | (at.inside << shift), placed)
                placed.pop()
                counts[shape] += 1

    search(0, 0, [])
    distinct = []
    for s in solutions:
        if not any(same_covering(s, d) for d in distinct):
            distinct.append(s)
    return [as_tiles(s) for s in distinct]


def same_covering(first, second, tolerance=3):
    """The same tiles at the same angles within a few pixels, in any order of finding."""
    key = lambda p: (p[0], p[3], p[1], p[2])
    a, b = sorted(first, key=key), sorted(second, key=key)
    return all(p[0] == q[0] and p[3] == q[3] and abs(p[1] - q[1]) <= tolerance and
               abs(p[2] - q[2]) <= tolerance for p, q in zip(a, b))


def polygon_pixels(points):
    """The pixels of a polygon drawn as the tiles are: corners on pixel centres, the
    outline included."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    edges = list(zip(points, points[1:] + points[:1]))

    def on_edge(x, y):
        for (x1, y1), (x2, y2) in edges:
            dx, dy = x2 - x1, y2 - y1
            length2 = dx * dx + dy * dy
            t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
            px, py = x1 + t * dx - x, y1 + t * dy - y
            if px * px + py * py <= 0.5:
                return True
        return False

    def inside(x, y):
        crossings = 0
        for (x1, y1), (x2, y2) in edges:
            if (y1 > y) != (y2 > y):
                if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    crossings += 1
        return crossings % 2 == 1

    return {(x, y) for y in range(min(ys), max(ys) + 1) for x in range(min(xs), max(xs) + 1)
            if inside(x, y) or on_edge(x, y)}


def as_tiles(placed):
    """Shapes to tiles: the first small triangle found is tile 0, and so on."""
    tiles = [None] * 7
    for shape, x, y, angle in placed:
        for t in SHAPE_TILES[shape]:
            if tiles[t] is None:
                tiles[t] = (x, y, angle)
                break
    left = min(p[0] for p in tiles)
    top = min(p[1] for p in tiles)
    return [(x - left, y - top, a) for (x, y, a) in tiles]


# -- the game's match with the record, to tell the recorded covering from the others ------
PAIRS = ((0, 1, 4, 33), (2, 3, 5, 46))


def _near(a, b):
    return abs(a - b) < NEAR


def _class(angle):
    return angle % 90


def matches(record, tiles):
    """True when the game would accept tiles (x, y, angle, measured from their top-left)
    as the figure record."""
    matched = [False] * 7
    for k in (4, 5, 6):
        fx, fy, fa = record[k]
        tx, ty, ta = tiles[k]
        if _near(tx, fx) and _near(ty, fy) and ta == fa:
            matched[k] = True

    def tile_corner(t, depth):
        x, y, a = tiles[t]
        return (x - (depth if a == 90 else 0), y - (depth if a == 0 else 0))

    def figure_corner(k, depth):
        x, y, a = record[k]
        return (x - (depth if a == 90 else 0), y - (depth if a == 0 else 0))

    for i, j, s, depth in PAIRS:
        ci, cj = tile_corner(i, depth), tile_corner(j, depth)
        fi, fj = figure_corner(i, depth), figure_corner(j, depth)
        if abs(tiles[i][2] - tiles[j][2]) != 180:
            continue
        if not (_near(ci[0], cj[0]) and _near(ci[1], cj[1])):
            continue
        if abs(record[i][2] - record[j][2]) != 180:
            continue
        if not (_near(fi[0], fj[0]) and _near(fi[1], fj[1])):
            continue
        if _near(fi[0], ci[0]) and _near(fi[1], ci[1]) and _class(record[i][2]) == _class(tiles[i][2]):
            matched[i] = matched[j] = True
            continue
        if (_near(record[s][0], ci[0]) and _near(record[s][1], ci[1]) and
                _class(record[s][2]) == _class(tiles[i][2]) and
                _near(fi[0], tiles[s][0]) and _near(fi[1], tiles[s][1]) and
                _class(record[i][2]) == _class(tiles[s][2])):
            matched[i] = matched[j] = matched[s] = True
    for k in range(4):
        candidates = (0, 1) if k < 2 else (2, 3)
        fx, fy, fa = record[k]
        for t in candidates:
            tx, ty, ta = tiles[t]
            if not matched[t] and _near(tx, fx) and _near(ty, fy) and ta == fa:
                matched[t] = True
                break
    return all(matched)


def traps(record, pixels, limit=50):
    """Coverings of the figure's silhouette other than the recorded one (which the game
    accepts as coverings, not by the match with the record), and how many coverings were
    found in all."""
    found = solve(pixels, limit)
    refused = [s for s in found if not matches(record, s)]
    return refused, len(found)
