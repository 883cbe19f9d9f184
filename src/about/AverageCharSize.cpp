// SPDX-License-Identifier: GPL-3.0-or-later
#include "AverageCharSize.h"

#include <QString>

namespace {
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

QSize AverageCharSize(const QFontMetrics& metrics)
{
    const int letterCount = static_cast<int>(Alphabet.size());
    // For example, 338 pixels across the 52 letters gives 6, while the height is the font's line
    // height from the metrics rather than a measure of this text.
    return { metrics.horizontalAdvance(Alphabet) / letterCount, metrics.height() };
}
