// SPDX-License-Identifier: GPL-3.0-or-later
// The series and figure names of figures/04-animals.figures, for lupdate only (not compiled):
// the Figures window shows them translated. Written by translations/figure_names.py from
// the figure text; do not edit.
static const char* const Names[] = {
    QT_TRANSLATE_NOOP("FigureSeries", "Animals"),
    QT_TRANSLATE_NOOP("FigureName", "Deer"),
    QT_TRANSLATE_NOOP("FigureName", "Camel"),
    QT_TRANSLATE_NOOP("FigureName", "Mouse"),
    QT_TRANSLATE_NOOP("FigureName", "Rabbit"),
    QT_TRANSLATE_NOOP("FigureName", "Horse"),
    QT_TRANSLATE_NOOP("FigureName", "Swan"),
    QT_TRANSLATE_NOOP("FigureName", "Fish"),
    QT_TRANSLATE_NOOP("FigureName", "Seal"),
    QT_TRANSLATE_NOOP("FigureName", "Dinosaur"),
    QT_TRANSLATE_NOOP("FigureName", "Turtle"),
    QT_TRANSLATE_NOOP("FigureName", "Cat Lying Down"),
    QT_TRANSLATE_NOOP("FigureName", "Elephant"),
    QT_TRANSLATE_NOOP("FigureName", "Kangaroo"),
    QT_TRANSLATE_NOOP("FigureName", "Cat"),
    QT_TRANSLATE_NOOP("FigureName", "Squirrel"),
    QT_TRANSLATE_NOOP("FigureName", "Giraffe"),
    QT_TRANSLATE_NOOP("FigureName", "Owl"),
    QT_TRANSLATE_NOOP("FigureName", "Duck"),
    QT_TRANSLATE_NOOP("FigureName", "Dog"),
    QT_TRANSLATE_NOOP("FigureName", "Snail"),
    QT_TRANSLATE_NOOP("FigureName", "Bear"),
    QT_TRANSLATE_NOOP("FigureName", "Penguin"),
};
