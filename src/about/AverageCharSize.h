// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QSize>

// The average width of a character and the character height of a font: the width of the 52
// letters A-Z a-z divided by 52 (remainder dropped), and the height of that text.
QSize AverageCharSize(const QFontMetrics& metrics);
