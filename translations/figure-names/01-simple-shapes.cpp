// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/01-simple-shapes.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Simple shapes"),
    QT_TRANSLATE_NOOP("FigureName", "Zigzag"),
    QT_TRANSLATE_NOOP("FigureName", "Lightning"),
    QT_TRANSLATE_NOOP("FigureName", "Hook"),
    QT_TRANSLATE_NOOP("FigureName", "Flag"),
    QT_TRANSLATE_NOOP("FigureName", "Signpost"),
    QT_TRANSLATE_NOOP("FigureName", "Footstool"),
    QT_TRANSLATE_NOOP("FigureName", "Long Rectangle"),
    QT_TRANSLATE_NOOP("FigureName", "Plug"),
    QT_TRANSLATE_NOOP("FigureName", "Wide Trapezoid"),
    QT_TRANSLATE_NOOP("FigureName", "Pendant"),
    QT_TRANSLATE_NOOP("FigureName", "Ramp"),
    QT_TRANSLATE_NOOP("FigureName", "Trapezoid"),
    QT_TRANSLATE_NOOP("FigureName", "Parallelogram"),
    QT_TRANSLATE_NOOP("FigureName", "Chevron"),
    QT_TRANSLATE_NOOP("FigureName", "Diamond"),
    QT_TRANSLATE_NOOP("FigureName", "Bow Tie"),
    QT_TRANSLATE_NOOP("FigureName", "Podium"),
    QT_TRANSLATE_NOOP("FigureName", "Rhomboid"),
    QT_TRANSLATE_NOOP("FigureName", "Bench"),
    QT_TRANSLATE_NOOP("FigureName", "Hexagon"),
    QT_TRANSLATE_NOOP("FigureName", "Arch"),
    QT_TRANSLATE_NOOP("FigureName", "Staircase"),
    QT_TRANSLATE_NOOP("FigureName", "Right Triangle"),
    QT_TRANSLATE_NOOP("FigureName", "Big Triangle"),
};
