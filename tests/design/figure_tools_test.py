#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Python figure tools agree with the game: the tile images and angles they design with
are the ones quadrel-figures draws, their check of a figure says what quadrel-figures check
says, and the designs write the figure texts the build compiles.

Usage: figure_tools_test.py QUADREL_FIGURES SOURCE_DIR [unittest arguments]
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

FIGURES_TOOL = SOURCE_DIR = None


def read_bmp(path):
    """(width, height, rows of palette indices, top row first) of an uncompressed BMP."""
    with open(path, "rb") as bmp:
        data = bmp.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for r in range(abs(height)):
        row = data[offset + r * stride:offset + (r + 1) * stride]
        if bits == 4:
            values = [(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 0xF for x in range(width)]
        elif bits == 8:
            values = list(row[:width])
        else:
            raise ValueError(f"{path}: {bits} bits per pixel")
        rows.append(values)
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


class TileImagesTest(unittest.TestCase):
    def test_every_shape_at_every_angle_is_the_image_the_game_draws(self):
        from figure_tiles import ANGLE_STEP, MAX_ANGLE, image
        for angle in range(0, 360, ANGLE_STEP):
            with self.subTest(angle=angle), tempfile.TemporaryDirectory() as folder:
                subprocess.run([FIGURES_TOOL, "tiles", folder, "--angle", str(angle)], check=True)
                files = sorted(os.listdir(folder), key=lambda n: int(n.split(".")[0]))
                # One file per shape that can stand at the angle, in shape order.
                shapes = [s for s in range(len(MAX_ANGLE)) if angle <= MAX_ANGLE[s]]
                self.assertEqual(len(files), len(shapes), files)
                for shape, name in zip(shapes, files):
                    width, height, rows = read_bmp(os.path.join(folder, name))
                    img = image(shape, angle)
                    self.assertEqual((width, height), (img.width, img.height), (shape, angle))
                    on = {rows[y][x] for (x, y) in img.piece}
                    off = {rows[y][x] for y in range(height) for x in range(width)
                           if (x, y) not in img.piece}
                    self.assertFalse(on & off, f"shape {shape} at {angle}: the piece differs")


class CheckAgreementTest(unittest.TestCase):
    """A table of figures, sound and not: the Python check finds the faults the game's finds."""

    @staticmethod
    def cases():
        from figure_design import Figure
        home = {"st1": (0, (0, 0)), "st2": (0, (64, 0)), "lt1": (315, (0, 64)),
                "lt2": (45, (64, 0)), "ss": (0, (32, 0)), "ls": (45, (64, 64)), "pg": (0, (0, 0))}

        def square(name, **moved):
            f = Figure(name)
            for key, (angle, at) in {**home, **moved}.items():
                f.put(key, angle, at)
            return f

        return [
            (square("Square"), set()),
            (square("Zigzag", ls=(45, (64, -64))), set()),
            (square("Overlap", ls=(45, (40, 64))), {"overlap"}),
            (square("Apart", ls=(45, (200, 64))), {"pieces"}),
            (square("Corner only", ls=(45, (64, 128))), set()),
            (square("Cut off", ls=(45, (128, 128))), {"pieces"}),
            (square("Square again", ls=(45, (64, 63))), {"same"}),
        ]

    def test_python_and_game_checks_find_the_same_faults(self):
        from figure_design import check_figure
        kinds = {"overlap": "overlap by", "pieces": "falls into", "same": "the same silhouette"}
        cases = self.cases()
        earlier = []
        python_found = []
        for figure, _ in cases:
            report = check_figure(figure, earlier)
            earlier.append((figure.name, report.silhouette))
            python_found.append({k for k, w in kinds.items() if any(w in p for p in report.problems)})
        with tempfile.TemporaryDirectory() as folder:
            text = os.path.join(folder, "table.figures")
            with open(text, "w") as out:
                out.write("\n".join(f.text() for f, _ in cases))
            run = subprocess.run([FIGURES_TOOL, "check", text], capture_output=True, text=True)
        game_found = [set() for _ in cases]
        for line in run.stdout.splitlines():
            for number in range(len(cases)):
                if f": figure {number + 1} \"" in line:
                    game_found[number] |= {k for k, w in kinds.items() if w in line}
        for (figure, expected), ours, theirs in zip(cases, python_found, game_found):
            with self.subTest(figure=figure.name):
                self.assertEqual(theirs, expected, run.stdout)
                self.assertEqual(ours, expected)


class DesignsWriteTheTextsTest(unittest.TestCase):
    """One run of every design, to a folder of its own: the texts it writes, and its verdict on
    each series against the game's."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.design_run = subprocess.run([sys.executable, os.path.join(SOURCE_DIR, "design", "design-figures.py"),
                                  "--quiet", "--out", cls.folder.name, "--tool", FIGURES_TOOL],
                                 capture_output=True, text=True)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_designs_write_the_figure_texts_the_build_compiles(self):
        figures = os.path.join(SOURCE_DIR, "figures")
        self.assertEqual(self.design_run.returncode, 0, self.design_run.stdout + self.design_run.stderr)
        written = sorted(os.listdir(self.folder.name))
        kept = sorted(n for n in os.listdir(figures) if n.endswith(".figures"))
        self.assertEqual(written, kept)
        for name in written:
            with open(os.path.join(self.folder.name, name)) as a, open(os.path.join(figures, name)) as b:
                self.assertEqual(a.read(), b.read(), f"{name}: run design/design-figures.py")

    def test_every_series_has_the_verdict_of_the_game(self):
        """Series by series, the designs and quadrel-figures check count the same figures, and
        over the whole puzzle (where a silhouette may repeat one of another series) they find
        the same figures unsound."""
        import re
        designed = dict(re.findall(r"^(\d\d-[\w-]+): (\d+) figures$", self.design_run.stdout, re.M))
        python_unsound = {int(n) for n in re.findall(r"^\d\d-[\w-]+ #(\d+) .*: (?!note:)",
                                                      self.design_run.stdout, re.M)}
        texts = sorted(os.path.join(self.folder.name, n) for n in os.listdir(self.folder.name))
        self.assertEqual(sorted(designed), [os.path.basename(t)[:-len(".figures")] for t in texts])
        for text in texts:
            series = os.path.basename(text)[:-len(".figures")]
            with self.subTest(series=series):
                verdict = subprocess.run([FIGURES_TOOL, "check", text], capture_output=True,
                                         text=True).stdout.splitlines()[-1]
                counted = re.match(r"(?:all|\d+ of) (\d+) figures are (?:un)?sound$", verdict)
                self.assertTrue(counted, verdict)
                self.assertEqual(int(counted.group(1)), int(designed[series]), verdict)
        whole = subprocess.run([FIGURES_TOOL, "check", *texts], capture_output=True, text=True)
        game_unsound = {int(n) for n in re.findall(r": figure (\d+) \"", whole.stdout)}
        self.assertEqual(python_unsound, game_unsound, self.design_run.stdout + whole.stdout)


if __name__ == "__main__":
    FIGURES_TOOL, SOURCE_DIR = sys.argv[1], sys.argv[2]
    sys.path.insert(0, os.path.join(SOURCE_DIR, "design"))
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
