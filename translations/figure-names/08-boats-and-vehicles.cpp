// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/08-boats-and-vehicles.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Boats and vehicles"),
    QT_TRANSLATE_NOOP("FigureName", "Tractor"),
    QT_TRANSLATE_NOOP("FigureName", "Hot-Air Balloon"),
    QT_TRANSLATE_NOOP("FigureName", "Airplane"),
    QT_TRANSLATE_NOOP("FigureName", "Tank"),
    QT_TRANSLATE_NOOP("FigureName", "Submarine"),
    QT_TRANSLATE_NOOP("FigureName", "Tram"),
    QT_TRANSLATE_NOOP("FigureName", "Bulldozer"),
    QT_TRANSLATE_NOOP("FigureName", "Rocket"),
    QT_TRANSLATE_NOOP("FigureName", "Excavator"),
    QT_TRANSLATE_NOOP("FigureName", "Sailboat"),
    QT_TRANSLATE_NOOP("FigureName", "Canoe"),
    QT_TRANSLATE_NOOP("FigureName", "Helicopter"),
    QT_TRANSLATE_NOOP("FigureName", "Tugboat"),
    QT_TRANSLATE_NOOP("FigureName", "Locomotive"),
    QT_TRANSLATE_NOOP("FigureName", "Bus"),
    QT_TRANSLATE_NOOP("FigureName", "Longship"),
    QT_TRANSLATE_NOOP("FigureName", "Steamship"),
    QT_TRANSLATE_NOOP("FigureName", "Truck"),
    QT_TRANSLATE_NOOP("FigureName", "Airship"),
    QT_TRANSLATE_NOOP("FigureName", "Car"),
    QT_TRANSLATE_NOOP("FigureName", "Sailing Ship"),
    QT_TRANSLATE_NOOP("FigureName", "Yacht"),
    QT_TRANSLATE_NOOP("FigureName", "Paper Boat"),
    QT_TRANSLATE_NOOP("FigureName", "Airliner"),
    QT_TRANSLATE_NOOP("FigureName", "Racing Car"),
    QT_TRANSLATE_NOOP("FigureName", "Motorboat"),
};
