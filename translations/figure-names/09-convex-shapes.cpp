// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/09-convex-shapes.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Convex shapes"),
    QT_TRANSLATE_NOOP("FigureName", "Mesa"),
    QT_TRANSLATE_NOOP("FigureName", "Doorstop"),
    QT_TRANSLATE_NOOP("FigureName", "Long Hexagon"),
    QT_TRANSLATE_NOOP("FigureName", "Pentagon"),
};
