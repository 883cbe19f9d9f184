// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/05-people.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "People"),
    QT_TRANSLATE_NOOP("FigureName", "Waiter"),
    QT_TRANSLATE_NOOP("FigureName", "Porter"),
    QT_TRANSLATE_NOOP("FigureName", "Handstand"),
    QT_TRANSLATE_NOOP("FigureName", "Rainy Day"),
    QT_TRANSLATE_NOOP("FigureName", "Hurdler"),
    QT_TRANSLATE_NOOP("FigureName", "Walker"),
    QT_TRANSLATE_NOOP("FigureName", "Scarecrow"),
    QT_TRANSLATE_NOOP("FigureName", "Kicker"),
    QT_TRANSLATE_NOOP("FigureName", "Skater"),
    QT_TRANSLATE_NOOP("FigureName", "Dancer"),
    QT_TRANSLATE_NOOP("FigureName", "Torch Bearer"),
    QT_TRANSLATE_NOOP("FigureName", "Pushing"),
    QT_TRANSLATE_NOOP("FigureName", "Cheerleader"),
    QT_TRANSLATE_NOOP("FigureName", "Swimmer"),
    QT_TRANSLATE_NOOP("FigureName", "Reader"),
    QT_TRANSLATE_NOOP("FigureName", "Runner"),
    QT_TRANSLATE_NOOP("FigureName", "Archer"),
    QT_TRANSLATE_NOOP("FigureName", "Seated"),
    QT_TRANSLATE_NOOP("FigureName", "Weightlifter"),
    QT_TRANSLATE_NOOP("FigureName", "Skier"),
    QT_TRANSLATE_NOOP("FigureName", "Fencer"),
    QT_TRANSLATE_NOOP("FigureName", "Sitting"),
    QT_TRANSLATE_NOOP("FigureName", "Jumper"),
    QT_TRANSLATE_NOOP("FigureName", "Waving"),
    QT_TRANSLATE_NOOP("FigureName", "Kneeling"),
    QT_TRANSLATE_NOOP("FigureName", "Yoga"),
};
