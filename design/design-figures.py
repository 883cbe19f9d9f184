#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns figure designs (design/figure-designs/*.py) into the figure texts the build compiles.

    design/design-figures.py                      # every design -> figures/*.figures
    design/design-figures.py --preview /tmp/look  # and pictures to look at
    design/design-figures.py --only 04-animals    # one series (still checked against all)
    design/design-figures.py --corners            # the corner table of every tile
    design/design-figures.py --count              # count the coverings not yet counted
    design/design-figures.py --out /tmp/texts     # write the texts elsewhere

A design file builds Figure objects (design/figure_design.py, design/figure_outline.py) and
lists them in FIGURES; SERIES is the series' name the player reads, HEADING the comment at
the top of its text, LEADING (if given) how many figures open the series in the order
listed. The rest follow from easy to hard by their measured difficulty
(design/figure_measures.py). Every figure is checked as the game's checker would (overlaps,
one piece, no duplicate), and joints that are only a point are noted. Each figure's
coverings are counted by `quadrel-figures coverings` (design/figure_coverings.py) from
build/bin, or the tool named by --tool or $QUADREL_FIGURES, whenever the figure is new or
changed, and kept in design/figure-coverings.txt; --count insists on it. The series and figure
names are listed for translation in translations/figure-names (see
translations/figure_names.py).
"""

import argparse
import importlib.util
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from figure_coverings import ToolMissing, count_coverings, find_tool, known_count  # noqa: E402
from figure_measures import Measures  # noqa: E402
from figure_outline import BOOK  # noqa: E402
from figure_design import (check_figure, design_picture, silhouette_picture, tile_pixels,  # noqa: E402
                           write_png)
from figure_solver import traps  # noqa: E402
from figure_tiles import TILE_NAMES, tile_angles, tile_image, corner_label  # noqa: E402

REPOSITORY = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(REPOSITORY, "translations"))
import figure_names  # noqa: E402
DESIGNS = os.path.join(HERE, "figure-designs")
FIGURES = os.path.join(REPOSITORY, "figures")
MONTAGE = "/usr/bin/montage"
FIGURE_TEXT_SUFFIX = ".figures"


def load_design(path):
    name = os.path.splitext(os.path.basename(path))[0]
    module_spec = importlib.util.spec_from_file_location(name.replace("-", "_"), path)
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return name, module


def print_corners():
    for tile in (0, 2, 4, 5, 6):
        for angle in tile_angles(tile):
            img = tile_image(tile, angle)
            corners = ", ".join(f"{corner_label(img, c)} {c}" for c in img.corners)
            print(f"{TILE_NAMES[tile]:17} {angle:3}  {img.width:3} x {img.height:3}  {corners}")


FORMAT_NOTE = """
A figure is its name and one line per tile: TILE X Y ANGLE. X and Y are the tile's
top-left corner in pixels from the figure's top-left corner, ANGLE is in degrees,
counter-clockwise. Build with: quadrel-figures build OUT.dat FILES...
and check with: quadrel-figures check FILES...
Written by design/design-figures.py from design/figure-designs/SERIES.py: change the
design and run it again (it overwrites hand edits made here).
"""


def comment(text):
    return "\n".join("# " + line if line else "#" for line in text.strip().splitlines())


def series_text(series, module, figures):
    note = FORMAT_NOTE.replace("SERIES", series)
    return (comment(module.HEADING) + "\n#\n" + comment(note) + "\n\n" +
            f"series {module.SERIES}\n\n" + "\n".join(f.text() for f in figures))


def measure(figure):
    """The figure's coverings, as counted (0 while not), and its difficulty."""
    record = figure.record()
    figure.coverings = known_count(record)
    figure.difficulty = Measures(record, figure.coverings).difficulty


def count_new(designs, options):
    """Counts the coverings of the figures not counted yet; without --count only when the
    tool is there. Answers False when --count could not count them."""
    records = [f.record() for _, module in designs for f in module.FIGURES if not f.design_problems]
    try:
        counted = count_coverings(records, find_tool(options.tool))
    except ToolMissing as missing:
        if options.count:
            print(f"cannot count the coverings: {missing}")
            return False
        uncounted = sum(1 for r in records if not known_count(r))
        if uncounted:
            print(f"note: {uncounted} figures not counted, their coverings read 0: {missing}")
        return True
    if counted:
        print(f"counted the coverings of {counted} figures")
    return True


def easy_to_hard(module):
    leading = getattr(module, "LEADING", 0)
    figures = list(module.FIGURES)
    return figures[:leading] + sorted(figures[leading:], key=lambda f: f.difficulty)


def save_preview(folder, index, report):
    os.makedirs(folder, exist_ok=True)
    stem = os.path.join(folder, f"{index:03d}")
    write_png(stem + "-design.png", *design_picture(report.record))
    write_png(stem + "-silhouette.png", *silhouette_picture(report.silhouette))
    return stem


def contact_sheet(folder, series, entries):
    """entries: (stem, label) -> one sheet of designs and one of silhouettes."""
    for kind in ("design", "silhouette"):
        arguments = [MONTAGE, "-pointsize", "11", "-background", "white", "-geometry", "+6+6",
                     "-tile", "6x"]
        for stem, label in entries:
            arguments += ["-label", label, f"{stem}-{kind}.png"]
        arguments.append(os.path.join(folder, f"{series}-{kind}s.png"))
        subprocess.run(arguments, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", action="append", default=[], help="series to write")
    parser.add_argument("--preview", help="folder for pictures of each figure and sheets")
    parser.add_argument("--corners", action="store_true", help="print the corner table")
    parser.add_argument("--quiet", action="store_true", help="no notes, only problems")
    parser.add_argument("--count", action="store_true",
                        help="count the coverings of figures not yet counted, and fail "
                             "when they cannot be")
    parser.add_argument("--tool", help="the quadrel-figures that counts coverings "
                                       "(default: $QUADREL_FIGURES or build/bin/quadrel-figures)")
    parser.add_argument("--out", default=FIGURES, help="folder for the figure texts")
    parser.add_argument("--traps", action="store_true",
                        help="also search other coverings of each silhouette (slow); the game "
                             "accepts them all, so they are listed, not refused")
    options = parser.parse_args()
    if options.corners:
        print_corners()
        return 0

    paths = sorted(os.path.join(DESIGNS, n) for n in os.listdir(DESIGNS) if n.endswith(".py"))
    designs = [load_design(path) for path in paths]
    earlier = []
    names = set()
    failed = not count_new(designs, options)
    number = 0
    for series, module in designs:
        chosen = not options.only or series in options.only
        entries = []
        for figure in module.FIGURES:
            measure(figure)
        module.FIGURES[:] = easy_to_hard(module)
        for figure in module.FIGURES:
            number += 1
            report = check_figure(figure, earlier if chosen else ())
            if figure.name in names:
                report.problems.append("a second figure of this name")
            names.add(figure.name)
            earlier.append((figure.name, report.silhouette))
            if not chosen:
                continue
            for problem in report.problems:
                print(f"{series} #{number} {figure.name}: {problem}")
                failed = True
            if not options.quiet:
                for note in report.notes:
                    print(f"{series} #{number} {figure.name}: note: {note}")
            if options.traps:
                refused, found = traps(report.record, set().union(*[p for p, _ in tile_pixels(report.record)]))
                print(f"{series} #{number} {figure.name}: {found} coverings, {len(refused)} "
                      "besides the record" + "".join(f"\n    other: {r}" for r in refused[:3]))
            if options.preview:
                entries.append((save_preview(options.preview, number, report), f"{number} {figure.name}"))
        if chosen:
            os.makedirs(options.out, exist_ok=True)
            with open(os.path.join(options.out, series + FIGURE_TEXT_SUFFIX), "w") as out:
                out.write(series_text(series, module, module.FIGURES))
            print(f"{series}: {len(module.FIGURES)} figures")
            if options.preview and entries:
                contact_sheet(options.preview, series, entries)
    if options.out == FIGURES:
        BOOK.save()
        # The names go to the translators' lists; translations/figure_names.py --missing says
        # which still need a translation.
        figure_names.write_lists()
    print(f"{number} figures in all")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
