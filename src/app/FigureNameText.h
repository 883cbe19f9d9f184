// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// A names file speaks English, as the figure texts it is built from; the player reads each
// figure's name and series in the game's language, and the English one where no translation
// has it (a puzzle of the player's own, say).
QString ShownFigureName(const std::string& name);
QString ShownSeriesName(const std::string& series);
