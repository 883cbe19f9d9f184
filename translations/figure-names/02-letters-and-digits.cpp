// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/02-letters-and-digits.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Letters and digits"),
    QT_TRANSLATE_NOOP("FigureName", "Letter E"),
    QT_TRANSLATE_NOOP("FigureName", "Letter N"),
    QT_TRANSLATE_NOOP("FigureName", "Letter Z"),
    QT_TRANSLATE_NOOP("FigureName", "Digit 3"),
    QT_TRANSLATE_NOOP("FigureName", "Digit 5"),
    QT_TRANSLATE_NOOP("FigureName", "Digit 7"),
    QT_TRANSLATE_NOOP("FigureName", "Letter C"),
    QT_TRANSLATE_NOOP("FigureName", "Letter U"),
    QT_TRANSLATE_NOOP("FigureName", "Letter Y"),
    QT_TRANSLATE_NOOP("FigureName", "Letter T"),
    QT_TRANSLATE_NOOP("FigureName", "Digit 4"),
    QT_TRANSLATE_NOOP("FigureName", "Letter L"),
    QT_TRANSLATE_NOOP("FigureName", "Letter J"),
    QT_TRANSLATE_NOOP("FigureName", "Letter X"),
    QT_TRANSLATE_NOOP("FigureName", "Letter R"),
    QT_TRANSLATE_NOOP("FigureName", "Digit 1"),
    QT_TRANSLATE_NOOP("FigureName", "Letter A"),
    QT_TRANSLATE_NOOP("FigureName", "Letter S"),
    QT_TRANSLATE_NOOP("FigureName", "Digit 2"),
    QT_TRANSLATE_NOOP("FigureName", "Letter F"),
    QT_TRANSLATE_NOOP("FigureName", "Letter H"),
    QT_TRANSLATE_NOOP("FigureName", "Letter I"),
    QT_TRANSLATE_NOOP("FigureName", "Letter K"),
    QT_TRANSLATE_NOOP("FigureName", "Letter V"),
    QT_TRANSLATE_NOOP("FigureName", "Letter P"),
    QT_TRANSLATE_NOOP("FigureName", "Letter D"),
};
