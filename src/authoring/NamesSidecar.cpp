// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamesSidecar.h"

#include <algorithm>

namespace quadrel {

namespace {

constexpr char FieldSeparator = '\t';

// A tab or a line break inside a name would split its line; they read as a space.
std::string OneField(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

} // namespace

std::string NamesSidecarText(const FigureCollection& collection)
{
    std::string text;
    for (const NamedFigure& figure : collection.Figures) {
        text += OneField(figure.Series) + FieldSeparator + OneField(figure.Name) + FieldSeparator
            + std::to_string(figure.Difficulty) + FieldSeparator + std::to_string(figure.Coverings)
            + "\n";
    }
    return text;
}

} // namespace quadrel
