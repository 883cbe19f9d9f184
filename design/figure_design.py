# SPDX-License-Identifier: GPL-3.0-or-later
"""Designing figures by their corners: place a tile so that one of its corners lands on a
corner of a tile already placed, and the two share their outline pixels exactly.

    f = Figure("House")
    f.put("ls", 45, (0, 100))                          # image's top-left corner at (0, 100)
    f.put("lt1", 0, f.corner("ls", "nw"), "sw")        # roof: its south-west corner there
    ...

Corners are named by where they lie on the tile's image at that angle: "nw", "n", "ne",
"e", "se", "s", "sw", "w" (see `corners`). Tiles are named st1, st2 (small triangles), lt1,
lt2 (large triangles), ss, ls (squares), pg (parallelogram), or numbered 0 to 6.
"""

import zlib
import struct

from figure_tiles import TILE_NAMES, TILE_SHAPE, tile_image, tile_angles, corner_label

TILE_KEYS = {"st1": 0, "st2": 1, "lt1": 2, "lt2": 3, "ss": 4, "ls": 5, "pg": 6}
TILE_COUNT = 7
# The checker's allowances: tiles meeting along a staircase edge may share a few inside
# pixels; silhouettes differing in this few half-scale pixels are the same figure.
OVERLAP_TOLERANCE = 8
DUPLICATE_TOLERANCE = 24
# A joint shorter than this many shared pixels is a touch at a point, not along an edge.
EDGE_CONTACT = 12


# Where a figure points, counter-clockwise in steps of 45 degrees as Figure.turned turns it.
DIRECTIONS = ["up", "up and left", "left", "down and left", "down", "down and right", "right",
              "up and right"]
UP, LEFT, DOWN, RIGHT = 0, 2, 4, 6


def tile_number(tile):
    return TILE_KEYS[tile] if isinstance(tile, str) else tile


class P(tuple):
    """A pixel position that adds and subtracts like a vector."""

    def __new__(cls, x, y=None):
        if y is None:
            x, y = x
        return super().__new__(cls, (int(x), int(y)))

    def __add__(self, other):
        return P(self[0] + other[0], self[1] + other[1])

    def __sub__(self, other):
        return P(self[0] - other[0], self[1] - other[1])


class Figure:
    def __init__(self, name, note=""):
        self.name = name
        self.note = note                    # a comment line above the figure in its text
        self.places = [None] * TILE_COUNT   # (x, y, angle) of the image's top-left corner
        self.design_problems = []
        self.coverings = 0                  # distinct coverings, 0 until counted
        self.difficulty = None              # measured when the series is written

    # -- placing -------------------------------------------------------------------------
    def put(self, tile, angle, at=(0, 0), corner=None, shift=(0, 0)):
        """Place a tile at an angle with its image's top-left corner (or the named corner)
        at `at`, moved by `shift`. Returns the figure for chaining."""
        t = tile_number(tile)
        if angle not in tile_angles(t):
            raise ValueError(f"{self.name}: {TILE_NAMES[t]} cannot stand at {angle}")
        img = tile_image(t, angle)
        origin = P(at)
        if corner is not None:
            origin = origin - self._corner_offset(img, corner, t, angle)
        origin = origin + P(shift)
        self.places[t] = (origin[0], origin[1], angle)
        return self

    def near(self, tile, angle, at, reach=32, contact=EDGE_CONTACT, snug=False):
        """Place a tile at an angle with its image's top-left corner near `at`: at the nearest spot within
        `reach` pixels where it covers no other tile and shares at least `contact` outline
        pixels with the tiles placed so far (an edge, not a point); failing that, where it
        shares the most."""
        t = tile_number(tile)
        img = tile_image(t, angle)
        base_x, base_y = at
        placed = [(u, p) for u, p in enumerate(self.places) if p is not None and u != t]
        if not placed:
            self.places[t] = (base_x, base_y, angle)
            return self
        left = min(min(p[0] for _, p in placed), base_x) - reach - 2
        top = min(min(p[1] for _, p in placed), base_y) - reach - 2
        width = max(max(p[0] + tile_image(u, p[2]).width for u, p in placed),
                    base_x + img.width) + reach + 2 - left
        height = max(max(p[1] + tile_image(u, p[2]).height for u, p in placed),
                     base_y + img.height) + reach + 2 - top

        def bits(pixels, x, y):
            return sum(1 << ((y + py - top) * width + (x + px - left)) for (px, py) in pixels)

        others_piece = others_inside = 0
        for u, (x, y, a) in placed:
            other = tile_image(u, a)
            others_piece |= bits(other.piece, x, y)
            others_inside |= bits(other.inside, x, y)
        piece = bits(img.piece, left, top)
        inside = bits(img.inside, left, top)
        nearest = most = None
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                x, y = base_x + dx, base_y + dy
                shift = (y - top) * width + (x - left)
                p, i = piece << shift, inside << shift
                if (i & others_piece) or (p & others_inside):
                    continue
                shared = (p & others_piece).bit_count()
                distance = dx * dx + dy * dy
                if shared >= contact and (nearest is None or distance < nearest[0]):
                    nearest = (distance, x, y)
                if shared and (most is None or (-shared, distance) < most[0]):
                    most = ((-shared, distance), x, y)
        chosen = (most or nearest) if snug else (nearest or most)
        if chosen is None:
            self.design_problems.append(f"{TILE_NAMES[t]} at {angle} touches nothing near {at}")
            chosen = (0, base_x, base_y)
        self.places[t] = (chosen[1], chosen[2], angle)
        return self

    def grid(self, tile, angle, column, row, unit=32):
        """Place a tile with its image's top-left corner on a grid of `unit` pixels: 32 for
        tiles whose sides run along the 64-pixel square, 45 for those turned a step."""
        return self.put(tile, angle, (round(column * unit), round(row * unit)))

    @staticmethod
    def _corner_offset(img, corner, tile, angle):
        for c in img.corners:
            if corner_label(img, c) == corner:
                return P(c)
        labels = [corner_label(img, c) for c in img.corners]
        raise ValueError(f"{TILE_NAMES[tile]} at {angle} has corners {labels}, not {corner!r}")

    def corner(self, tile, label):
        t = tile_number(tile)
        x, y, angle = self.places[t]
        img = tile_image(t, angle)
        return P(x, y) + self._corner_offset(img, label, t, angle)

    def mid(self, tile, first, second):
        a, b = self.corner(tile, first), self.corner(tile, second)
        return P((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)

    def box(self, tile):
        """(left, top, right, bottom) of a placed tile's image, right and bottom inclusive."""
        t = tile_number(tile)
        x, y, angle = self.places[t]
        img = tile_image(t, angle)
        return (x, y, x + img.width - 1, y + img.height - 1)

    # -- the record ----------------------------------------------------------------------
    def record(self):
        """The seven places measured from the figure's top-left corner, as the game keeps them."""
        missing = [TILE_NAMES[t] for t in range(TILE_COUNT) if self.places[t] is None]
        if missing:
            raise ValueError(f"{self.name}: no place for {', '.join(missing)}")
        left = min(p[0] for p in self.places)
        top = min(p[1] for p in self.places)
        return [(x - left, y - top, a) for (x, y, a) in self.places]

    def text(self):
        lines = [f"# {self.note}"] if self.note else []
        lines.append(f"figure {self.name}")
        if self.difficulty:
            lines.append(f"    difficulty {self.difficulty}")
        if self.coverings:
            lines.append(f"    coverings {self.coverings}")
        for t, (x, y, a) in enumerate(self.record()):
            lines.append("    %-17s %5d %5d %5s" % (TILE_NAMES[t], x, y, str(a)))
        return "\n".join(lines) + "\n"

    def turned(self, name, steps=1):
        """The whole figure turned counter-clockwise by steps of 45 degrees: every tile turns
        with it about the figure's corner, then the tiles are nudged together again."""
        import math
        from figure_outline import BOOK, record_key
        turned = Figure(name)
        # Snapping is slow, so the places it settles on are kept in the book of coverings.
        key = f"turned {steps} " + record_key(self.record())
        known = BOOK.known(key)
        if known:
            turned.places = list(known[1])
            return turned
        theta = math.radians(45 * steps)
        for t, (x, y, angle) in enumerate(self.places):
            img = tile_image(t, angle)
            cx = x + sum(c[0] for c in img.corners) / len(img.corners)
            cy = y + sum(c[1] for c in img.corners) / len(img.corners)
            # Counter-clockwise on the screen, where y grows downwards.
            rx = cx * math.cos(theta) + cy * math.sin(theta)
            ry = -cx * math.sin(theta) + cy * math.cos(theta)
            new_angle = (angle + 45 * steps) % 360
            new_angle %= tile_angles(t)[-1] + 45
            new = tile_image(t, new_angle)
            ncx = sum(c[0] for c in new.corners) / len(new.corners)
            ncy = sum(c[1] for c in new.corners) / len(new.corners)
            turned.places[t] = (round(rx - ncx), round(ry - ncy), new_angle)
        turned.snap()
        BOOK.remember(key, 0, turned.record())
        return turned

    def headings(self, facing, name, steps=range(1, 8)):
        """The figure turned a step at a time, named by where it then points: `facing` is
        the direction it points as designed (an index in DIRECTIONS), `name` a format with
        {} for the direction."""
        return [self.turned(name.format(DIRECTIONS[(facing + s) % len(DIRECTIONS)]), s)
                for s in steps]

    def snap(self, reach=3, rounds=3, fixed=()):
        """Nudges each tile by up to `reach` pixels until it overlaps no other tile's inside
        and shares as much outline as it can with its neighbours; tiles in `fixed` stay."""
        for _ in range(rounds):
            moved = False
            for t in range(TILE_COUNT):
                if t in [tile_number(f) for f in fixed]:
                    continue
                x, y, angle = self.places[t]
                img = tile_image(t, angle)
                others_piece, others_inside = set(), set()
                for u in range(TILE_COUNT):
                    if u != t:
                        ux, uy, ua = self.places[u]
                        other = tile_image(u, ua)
                        others_piece |= {(ux + px, uy + py) for (px, py) in other.piece}
                        others_inside |= {(ux + px, uy + py) for (px, py) in other.inside}

                def cost(dx, dy):
                    inside = {(x + dx + px, y + dy + py) for (px, py) in img.inside}
                    piece = {(x + dx + px, y + dy + py) for (px, py) in img.piece}
                    overlap = len(inside & others_inside) + len(inside & others_piece)
                    return (overlap * 4 - len(piece & others_piece), abs(dx) + abs(dy))

                best = min(((dx, dy) for dx in range(-reach, reach + 1)
                            for dy in range(-reach, reach + 1)), key=lambda d: cost(*d))
                if best != (0, 0) and cost(*best) < cost(0, 0):
                    self.places[t] = (x + best[0], y + best[1], angle)
                    moved = True
            if not moved:
                break
        return self


# -- pixels -------------------------------------------------------------------------------
def tile_pixels(record):
    """Per tile: (piece pixels, inside pixels) at their places in the figure."""
    result = []
    for t, (x, y, a) in enumerate(record):
        img = tile_image(t, a)
        result.append(({(x + px, y + py) for (px, py) in img.piece},
                       {(x + px, y + py) for (px, py) in img.inside}))
    return result


def extent(record):
    width = height = 0
    for t, (x, y, a) in enumerate(record):
        img = tile_image(t, a)
        width = max(width, x + img.width)
        height = max(height, y + img.height)
    return width, height


def half_silhouette(record):
    """The silhouette the player sees: every piece pixel drawn, then halved so that a pixel
    is covered when any pixel merged into it is."""
    width, height = extent(record)
    half_w, half_h = width // 2, height // 2
    covered = set()
    for piece, _ in tile_pixels(record):
        for (x, y) in piece:
            hx, hy = min(x // 2, half_w - 1), min(y // 2, half_h - 1)
            covered.add((hx, hy))
    return half_w, half_h, covered


def pieces_of(pixels):
    """Pieces of a pixel set, pixels touching at a corner joined."""
    left = set(pixels)
    count = 0
    while left:
        count += 1
        stack = [left.pop()]
        while stack:
            x, y = stack.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if n in left:
                        left.remove(n)
                        stack.append(n)
    return count


def looks_alike(first, second, reach=2, tolerance=60):
    """Silhouettes a few pixels apart in size or place are the same shape to the eye, though
    the checker, which compares them pixel by pixel, tells them apart."""
    (w1, h1, a), (w2, h2, b) = first, second
    if abs(w1 - w2) > reach or abs(h1 - h2) > reach:
        return False
    return any(len(a ^ {(x + dx, y + dy) for (x, y) in b}) <= tolerance
               for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))


class Report:
    def __init__(self, figure, record):
        self.figure = figure
        self.record = record
        self.problems = []
        self.notes = []

    @property
    def sound(self):
        return not self.problems


def check_figure(figure, earlier=()):
    """What the game's checker would say, plus notes on joints that are only points."""
    record = figure.record()
    report = Report(figure, record)
    report.problems.extend(figure.design_problems)
    pixels = tile_pixels(record)
    for i in range(TILE_COUNT):
        for j in range(i + 1, TILE_COUNT):
            overlap = len(pixels[i][1] & pixels[j][1])
            if overlap > OVERLAP_TOLERANCE:
                report.problems.append(
                    f"{TILE_NAMES[i]} and {TILE_NAMES[j]} overlap by {overlap} pixels")
            elif overlap:
                report.notes.append(f"{TILE_NAMES[i]}/{TILE_NAMES[j]} share {overlap} inside pixels")
    half_w, half_h, covered = half_silhouette(record)
    pieces = pieces_of(covered)
    if pieces > 1:
        report.problems.append(f"the silhouette falls into {pieces} pieces")
    # Joints: which tiles share outline pixels along an edge.
    links = {t: [] for t in range(TILE_COUNT)}
    for i in range(TILE_COUNT):
        for j in range(i + 1, TILE_COUNT):
            shared = len(pixels[i][0] & pixels[j][0])
            if shared:
                links[i].append((j, shared))
                links[j].append((i, shared))
    for t in range(TILE_COUNT):
        longest = max((s for _, s in links[t]), default=0)
        if longest < EDGE_CONTACT:
            report.notes.append(f"{TILE_NAMES[t]} touches the others only at a point ({longest} px)")
    for other_name, (ow, oh, ocovered) in earlier:
        if (ow, oh) == (half_w, half_h) and len(ocovered ^ covered) <= DUPLICATE_TOLERANCE:
            report.problems.append(f"the same silhouette as {other_name!r}")
    report.silhouette = (half_w, half_h, covered)
    return report


# -- pictures -----------------------------------------------------------------------------
TILE_COLOURS = [
    (230, 80, 80), (240, 140, 60), (80, 150, 230), (60, 110, 200),
    (90, 190, 90), (170, 110, 210), (220, 190, 60),
]


def write_png(path, width, height, rgb_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rgb_rows)
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


def design_picture(record, margin=4):
    """Full scale, each tile in its own colour with its outline, on white."""
    width, height = extent(record)
    W, H = width + 2 * margin, height + 2 * margin
    canvas = [[255] * (3 * W) for _ in range(H)]
    for t, (piece, inside) in enumerate(tile_pixels(record)):
        colour = TILE_COLOURS[t]
        for (x, y) in piece:
            c = colour if (x, y) in inside else (0, 0, 0)
            row = canvas[y + margin]
            row[3 * (x + margin):3 * (x + margin) + 3] = c
    return W, H, canvas


def silhouette_picture(silhouette, margin=2, colour=(40, 40, 40)):
    half_w, half_h, covered = silhouette
    W, H = half_w + 2 * margin, half_h + 2 * margin
    canvas = [[255] * (3 * W) for _ in range(H)]
    for (x, y) in covered:
        canvas[y + margin][3 * (x + margin):3 * (x + margin) + 3] = colour
    return W, H, canvas
