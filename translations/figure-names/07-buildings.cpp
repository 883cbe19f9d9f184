// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/07-buildings.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Buildings"),
    QT_TRANSLATE_NOOP("FigureName", "Tower"),
    QT_TRANSLATE_NOOP("FigureName", "Castle"),
    QT_TRANSLATE_NOOP("FigureName", "House"),
    QT_TRANSLATE_NOOP("FigureName", "Lighthouse"),
    QT_TRANSLATE_NOOP("FigureName", "Church"),
    QT_TRANSLATE_NOOP("FigureName", "Barn and Silo"),
    QT_TRANSLATE_NOOP("FigureName", "Circus Tent"),
    QT_TRANSLATE_NOOP("FigureName", "Factory"),
    QT_TRANSLATE_NOOP("FigureName", "Skyscraper"),
    QT_TRANSLATE_NOOP("FigureName", "Pagoda"),
    QT_TRANSLATE_NOOP("FigureName", "Chalet"),
    QT_TRANSLATE_NOOP("FigureName", "Pyramid"),
    QT_TRANSLATE_NOOP("FigureName", "Tent"),
    QT_TRANSLATE_NOOP("FigureName", "Igloo"),
};
