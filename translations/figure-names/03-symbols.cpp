// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/03-symbols.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Symbols"),
    QT_TRANSLATE_NOOP("FigureName", "Crescent Moon"),
    QT_TRANSLATE_NOOP("FigureName", "Greater-Than Sign"),
    QT_TRANSLATE_NOOP("FigureName", "Candy Cane"),
    QT_TRANSLATE_NOOP("FigureName", "Hourglass"),
    QT_TRANSLATE_NOOP("FigureName", "Lightning Bolt"),
    QT_TRANSLATE_NOOP("FigureName", "Arrow pointing up"),
    QT_TRANSLATE_NOOP("FigureName", "Return Arrow"),
    QT_TRANSLATE_NOOP("FigureName", "Crown"),
    QT_TRANSLATE_NOOP("FigureName", "Arrowhead"),
    QT_TRANSLATE_NOOP("FigureName", "Cross"),
    QT_TRANSLATE_NOOP("FigureName", "Music Note"),
    QT_TRANSLATE_NOOP("FigureName", "Check Mark"),
};
