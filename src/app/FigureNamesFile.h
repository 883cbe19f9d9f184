// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureNames.h"

#include <QString>
#include <vector>

// The names file beside a puzzle file, when there is one that fits the puzzle; nothing
// otherwise (a file that does not fit is told on standard error).
std::vector<quadrel::FigureName> LoadFigureNames(const QString& puzzlePath, int figureCount);
