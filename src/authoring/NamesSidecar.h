// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureText.h"

#include <string>

namespace quadrel {

// The names file written beside a built puzzle (at FigureNamesPath): UTF-8, one line per
// figure in puzzle order, "series<TAB>name<TAB>difficulty<TAB>coverings", no header.
std::string NamesSidecarText(const FigureCollection& collection);

} // namespace quadrel
