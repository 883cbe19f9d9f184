#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the skins that ship with the game: quiet backgrounds for the play and figure areas.

Each skin is a 24-bit BMP that tiles seamlessly (every texture is built from noise and waves
whose periods divide the picture's size), muted so that yellow tiles with black outlines stand
out on it. The wood skin is also the default skin, named like the program, which the game shows
until the player chooses another. The output is the same on every run, so the committed files
can be checked:

    python3 scripts/make_skins.py data          # write data/skins/*.bmp and data/quadrel.bmp
    python3 scripts/make_skins.py --check data  # fail if the committed files differ
"""

import argparse
import math
import pathlib
import random
import struct
import sys

SkinSize = 128
WoodSize = 256  # the grain needs room, or its waves repeat too plainly
BitsPerPixel = 24
FileHeaderSize = 14
InfoHeaderSize = 40
PixelsPerMetre = 2835  # 72 dots per inch


def encode_bmp(width, height, pixel):
    """A bottom-up 24-bit BMP; pixel(x, y) gives (red, green, blue) with y = 0 at the top."""
    row_size = (width * 3 + 3) // 4 * 4
    padding = bytes(row_size - width * 3)
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            red, green, blue = pixel(x, y)
            row += bytes((blue, green, red))
        rows.append(bytes(row) + padding)
    image = b"".join(rows)
    offset = FileHeaderSize + InfoHeaderSize
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", InfoHeaderSize, width, height, 1, BitsPerPixel, 0,
                              len(image), PixelsPerMetre, PixelsPerMetre, 0, 0)
    return file_header + info_header + image


class PeriodicNoise:
    """Smooth value noise that repeats every `size` pixels in both directions.

    Each layer is a grid of random values, given as a cell count or as (across, down) for
    streaks that run along one direction."""

    def __init__(self, seed, size, cell_counts):
        generator = random.Random(seed)
        self.size = size
        self.layers = []
        for cells in cell_counts:
            across, down = cells if isinstance(cells, tuple) else (cells, cells)
            values = [[generator.uniform(-1.0, 1.0) for _ in range(across)] for _ in range(down)]
            self.layers.append((across, down, values))

    @staticmethod
    def _smooth(t):
        return t * t * (3.0 - 2.0 * t)

    def __call__(self, x, y):
        total = 0.0
        weight_sum = 0.0
        for across, down, values in self.layers:
            gx, gy = x * across / self.size, y * down / self.size
            x0, y0 = int(gx) % across, int(gy) % down
            x1, y1 = (x0 + 1) % across, (y0 + 1) % down
            tx, ty = self._smooth(gx - int(gx)), self._smooth(gy - int(gy))
            top = values[y0][x0] * (1 - tx) + values[y0][x1] * tx
            bottom = values[y1][x0] * (1 - tx) + values[y1][x1] * tx
            weight = 1.0 / (across * down) ** 0.25  # coarse layers outweigh fine grain
            total += (top * (1 - ty) + bottom * ty) * weight
            weight_sum += weight
        return total / weight_sum


def clamp(value):
    return max(0, min(255, int(round(value))))


def mix(low, high, t):
    return tuple(clamp(a + (b - a) * t) for a, b in zip(low, high))


def paper():
    """Warm grey paper with soft clouding and a fine fibre."""
    clouds = PeriodicNoise(11, SkinSize, (4, 8, 16))
    fibre = PeriodicNoise(12, SkinSize, (64, 128))
    base = (218, 213, 201)

    def pixel(x, y):
        shade = clouds(x, y) * 7.0 + fibre(x, y) * 5.0
        return tuple(clamp(channel + shade) for channel in base)
    return pixel


def wood():
    """Light oak: gently waving grain running across the picture."""
    warp = PeriodicNoise(21, WoodSize, ((2, 6), (4, 12)))
    streaks = PeriodicNoise(22, WoodSize, ((4, 128), (8, 256)))
    light, dark = (178, 138, 98), (156, 116, 79)
    rings = 18  # grain lines over the picture's height, whole so the picture repeats

    def pixel(x, y):
        phase = 2 * math.pi * (y / WoodSize * rings + warp(x, y) * 0.5)
        grain = ((math.sin(phase) + 1) / 2) ** 4  # thin darker lines on a lighter ground
        shade = streaks(x, y) * 7.0
        return tuple(clamp(channel + shade) for channel in mix(light, dark, grain))
    return pixel


def felt():
    """Card-table felt: a deep green with a soft, even nap."""
    clouds = PeriodicNoise(31, SkinSize, (4, 8))
    nap = PeriodicNoise(32, SkinSize, (64, 128))
    base = (52, 98, 70)

    def pixel(x, y):
        shade = clouds(x, y) * 5.0 + nap(x, y) * 6.0
        return (clamp(base[0] + shade * 0.8), clamp(base[1] + shade), clamp(base[2] + shade * 0.9))
    return pixel


def lattice():
    """A quiet slate-blue ground crossed by faint diagonal lines."""
    clouds = PeriodicNoise(41, SkinSize, (4, 8, 32))
    base, line = (120, 132, 150), (134, 146, 163)
    spacing = 32  # divides the picture's size, so the diamonds meet at the edges

    def pixel(x, y):
        distance_a = min((x + y) % spacing, spacing - (x + y) % spacing)
        distance_b = min((x - y) % spacing, spacing - (x - y) % spacing)
        strength = max(0.0, 1.0 - min(distance_a, distance_b) / 1.5)
        shade = clouds(x, y) * 4.0
        return tuple(clamp(channel + shade) for channel in mix(base, line, strength))
    return pixel


# Paths inside the data folder.
Skins = {
    "skins/paper.bmp": (SkinSize, paper),
    "skins/wood.bmp": (WoodSize, wood),
    "skins/felt.bmp": (SkinSize, felt),
    "skins/lattice.bmp": (SkinSize, lattice),
    "quadrel.bmp": (WoodSize, wood),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path, help="the game's data folder")
    parser.add_argument("--check", action="store_true",
                        help="compare with the files in FOLDER instead of writing them")
    arguments = parser.parse_args()
    differing = []
    for name, (size, make) in Skins.items():
        data = encode_bmp(size, size, make())
        target = arguments.folder / name
        if arguments.check:
            if not target.is_file() or target.read_bytes() != data:
                differing.append(name)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
    if differing:
        print("skins differ from their generator: " + ", ".join(differing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
