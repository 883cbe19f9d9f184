#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""translations/figure_names.py on a small project of its own: the lists it writes are what
lupdate reads, the .ts files it fills are what lupdate writes (so neither undoes the other),
and a merge conflict in the names is mended with both sides' translations.

Usage: figure_names_test.py LUPDATE SOURCE_DIR [unittest arguments]
"""

import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

EMPTY_TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="{language}">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>{about}</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>{game}</translation>
    </message>
</context>
</TS>
"""

SOURCE = """// A window of the project.
#include <QCoreApplication>
void Texts()
{
    QCoreApplication::translate("AboutBox", "About");
    QCoreApplication::translate("TMainForm", "&Game");
}
"""


def figure_text(series, *names):
    return f"# {series}.\n\nseries {series}\n" + "".join(
        f"\nfigure {name}\n    small-square 0 0 0\n" for name in names)


class FigureNamesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quadrel-figure-names-")
        self.addCleanup(shutil.rmtree, self.folder)
        for sub in ("figures", "translations", "src"):
            os.makedirs(os.path.join(self.folder, sub))
        figure_names.FIGURES = os.path.join(self.folder, "figures")
        figure_names.TRANSLATIONS = os.path.join(self.folder, "translations")
        figure_names.LISTS = os.path.join(self.folder, "translations", "figure-names")
        with open(os.path.join(self.folder, "src", "Window.cpp"), "w") as out:
            out.write(SOURCE)
        self.write("translations/quadrel_de.ts", EMPTY_TS.format(language="de_DE", about="Über", game="&amp;Spiel"))
        self.write("translations/quadrel_fr.ts", EMPTY_TS.format(language="fr_FR", about="À propos", game="&amp;Jeu"))
        self.write("figures/01-shapes.figures", figure_text("Simple shapes", "Hook", "Trapezoid turned 90°"))
        self.write("figures/02-letters.figures", figure_text("Letters and digits", "Letter Y", 'The "Q" & <R>'))
        figure_names.write_lists()

    def write(self, name, text):
        with open(os.path.join(self.folder, name), "w", encoding="utf-8") as out:
            out.write(text)

    def read(self, name):
        with open(os.path.join(self.folder, name), encoding="utf-8") as text:
            return text.read()

    def fill(self, table):
        path = os.path.join(self.folder, "table.tsv")
        with open(path, "w", encoding="utf-8") as out:
            out.write(table)
        with contextlib.redirect_stderr(io.StringIO()):
            return figure_names.fill([path])

    def lupdate(self):
        """The .ts files as lupdate leaves them, run over the sources and the lists."""
        files = [os.path.join(self.folder, "translations", n) for n in ("quadrel_de.ts", "quadrel_fr.ts")]
        run = subprocess.run([LUPDATE, "-no-obsolete", "-locations", "none", os.path.join(self.folder, "src"),
                              figure_names.LISTS, "-ts", *files], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return {n: self.read(f"translations/{n}") for n in ("quadrel_de.ts", "quadrel_fr.ts")}

    def test_filled_names_are_what_lupdate_keeps_and_the_window_texts_stay(self):
        left = self.fill("English\tde\tfr\n"
                         "Simple shapes\tEinfache Formen\tFormes simples\n"
                         "Letters and digits\tBuchstaben und Ziffern\tLettres et chiffres\n"
                         "Hook\tHaken\tCrochet\n"
                         "Trapezoid turned 90°\tTrapez, um 90° gedreht\tTrapèze tourné de 90°\n"
                         "Letter Y\tBuchstabe Y\t\n"
                         'The "Q" & <R>\tDas „Q“ & <R>\tLe « Q » & <R>\n')
        self.assertEqual(left, {"fr": ["Letter Y"]})
        filled = {n: self.read(f"translations/{n}") for n in ("quadrel_de.ts", "quadrel_fr.ts")}
        self.assertEqual(self.lupdate(), filled)
        german = filled["quadrel_de.ts"]
        for context in ("AboutBox", "FigureName", "FigureSeries", "TMainForm"):
            self.assertIn(f"<name>{context}</name>", german)
        self.assertLess(german.index("<name>AboutBox"), german.index("<name>FigureName"))
        self.assertLess(german.index("<name>FigureSeries"), german.index("<name>TMainForm"))
        self.assertIn("<translation>&amp;Spiel</translation>", german)
        self.assertEqual(figure_names.translations_in(german, "FigureName")['The "Q" & <R>'], "Das „Q“ & <R>")
        self.assertEqual(figure_names.translations_in(german, "FigureSeries"),
                         {"Simple shapes": "Einfache Formen", "Letters and digits": "Buchstaben und Ziffern"})

    def test_lists_follow_the_figure_texts(self):
        self.assertEqual(figure_names.check_lists(), [])
        self.write("figures/02-letters.figures", figure_text("Letters and digits", "Letter Y", "Letter A"))
        self.assertEqual(figure_names.check_lists(), ["02-letters.cpp: not the names of its figure text"])
        os.remove(os.path.join(self.folder, "figures", "01-shapes.figures"))
        figure_names.write_lists()
        self.assertEqual(figure_names.check_lists(), [])
        self.assertEqual(sorted(os.listdir(figure_names.LISTS)), ["02-letters.cpp"])
        self.assertEqual(figure_names.all_names(), [("FigureSeries", "Letters and digits"),
                                                    ("FigureName", "Letter Y"), ("FigureName", "Letter A")])

    def test_renamed_figures_lose_their_old_name_and_wait_for_the_new(self):
        self.fill("English\tde\tfr\nHook\tHaken\tCrochet\n")
        self.write("figures/01-shapes.figures", figure_text("Simple shapes", "Big Hook", "Trapezoid turned 90°"))
        figure_names.write_lists()
        left = self.fill("English\n")
        self.assertIn("Big Hook", left["de"])
        german = self.read("translations/quadrel_de.ts")
        self.assertNotIn("<source>Hook</source>", german)
        self.assertIn('<source>Big Hook</source>\n        <translation type="unfinished"></translation>', german)
        self.assertEqual(self.lupdate()["quadrel_de.ts"], german)

    def test_a_merge_conflict_in_the_names_is_mended_with_both_sides(self):
        self.fill("English\tde\tfr\nHook\tHaken\tCrochet\nLetter Y\tBuchstabe Y\tLettre Y\n")
        self.write("figures/02-letters.figures", figure_text("Letters and digits", "Letter Y", "Letter A", "Digit 7"))
        figure_names.write_lists()
        german = self.read("translations/quadrel_de.ts")
        ours = ("    <message>\n        <source>Letter A</source>\n"
                "        <translation>Buchstabe A</translation>\n    </message>\n")
        theirs = ("    <message>\n        <source>Digit 7</source>\n"
                  "        <translation>Ziffer 7</translation>\n    </message>\n")
        end = german.index("</context>", german.index("<name>FigureName"))
        self.write("translations/quadrel_de.ts",
                   german[:end] + "<<<<<<< HEAD\n" + ours + "=======\n" + theirs + ">>>>>>> main\n" + german[end:])
        self.fill("English\n")
        mended = self.read("translations/quadrel_de.ts")
        self.assertNotIn("<<<<<<<", mended)
        self.assertEqual(figure_names.translations_in(mended, "FigureName"),
                         {"Hook": "Haken", "Letter Y": "Buchstabe Y", "Letter A": "Buchstabe A", "Digit 7": "Ziffer 7"})
        self.assertEqual(self.lupdate()["quadrel_de.ts"], mended)

    def test_tables_that_cannot_be_read_are_refused(self):
        for table in ("Englisch\tde\nHook\tHaken\n", "English\tklingon\nHook\tHaken\n",
                      "English\tde\nHook\tHaken\tCrochet\n"):
            with self.subTest(table=table), self.assertRaises(SystemExit):
                self.fill(table)


if __name__ == "__main__":
    LUPDATE, SOURCE_DIR = sys.argv[1], sys.argv[2]
    sys.path.insert(0, os.path.join(SOURCE_DIR, "translations"))
    import figure_names  # noqa: E402
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
