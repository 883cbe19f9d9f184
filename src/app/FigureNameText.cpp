// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureNameText.h"

#include <QCoreApplication>

// The names come from translations/figure-names, which lupdate reads; the contexts are theirs.
QString ShownFigureName(const std::string& name)
{
    return QCoreApplication::translate("FigureName", name.c_str());
}

QString ShownSeriesName(const std::string& series)
{
    return QCoreApplication::translate("FigureSeries", series.c_str());
}
