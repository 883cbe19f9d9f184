// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/08-plants.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Plants"),
    QT_TRANSLATE_NOOP("FigureName", "Fir Tree"),
    QT_TRANSLATE_NOOP("FigureName", "Cactus"),
    QT_TRANSLATE_NOOP("FigureName", "Potted Plant"),
    QT_TRANSLATE_NOOP("FigureName", "Tulip in a Pot"),
    QT_TRANSLATE_NOOP("FigureName", "Mushroom"),
    QT_TRANSLATE_NOOP("FigureName", "Tree"),
    QT_TRANSLATE_NOOP("FigureName", "Leaf"),
};
