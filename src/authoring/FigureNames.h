// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureText.h"

#include <string>

namespace quadrel {

// The names sidecar of a puzzle: X.names beside X.dat or X.pzl, UTF-8, one line per figure
// in puzzle order, "series<TAB>name<TAB>difficulty<TAB>coverings", no header.
std::string NamesSidecarPath(const std::string& puzzlePath);
std::string NamesSidecarText(const FigureCollection& collection);

} // namespace quadrel
