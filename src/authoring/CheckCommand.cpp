// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures check PUZZLE | TEXT...: every unsound figure with its reasons.

#include "FigureCheck.h"
#include "FiguresCommands.h"
#include "PuzzleSources.h"

#include <cstdio>
#include <set>
#include <string>

namespace figures {

namespace {

// Figures are numbered from 1. A collection loaded from texts names the source place and the
// figure's name. A puzzle file names only the file path.
std::string FigureLabel(const LoadedCollection& loaded, int index)
{
    const quadrel::NamedFigure& figure = loaded.Collection.Figures[static_cast<std::size_t>(index)];
    if (loaded.FromText)
        return quadrel::Describe(figure.Where) + ": figure " + std::to_string(index + 1) + " \""
            + figure.Name + "\"";
    return loaded.PuzzlePath + ": figure " + std::to_string(index + 1);
}

} // namespace

int RunCheck(Arguments arguments)
{
    if (arguments.empty())
        return UsageError(CheckCommand);
    LoadedCollection loaded;
    if (!LoadCollection({ arguments.begin(), arguments.end() }, true, loaded))
        return ExitFileError;

    const std::vector<quadrel::FigureProblem> problems
        = quadrel::CheckCollection(loaded.Collection);
    // A set counts a figure with several problems once in the summary, while each of its reasons
    // is still printed on its own line.
    std::set<int> unsound;
    for (const quadrel::FigureProblem& problem : problems) {
        std::printf(
            "%s: %s\n", FigureLabel(loaded, problem.Figure).c_str(), problem.Reason.c_str());
        unsound.insert(problem.Figure);
    }
    const std::size_t trailing = loaded.Collection.TrailingBytes.size();
    // Trailing bytes alone make the check fail, even when every figure is sound.
    if (trailing > 0)
        std::printf("%s: %zu bytes after the last figure, a partial record the game never shows\n",
            loaded.FromText ? "trailing-bytes" : loaded.PuzzlePath.c_str(), trailing);

    const std::size_t count = loaded.Collection.Figures.size();
    if (unsound.empty() && trailing == 0) {
        std::printf("all %zu figures are sound\n", count);
        return ExitDone;
    }
    // Any unsound figure or trailing bytes ends with ExitFileError, so scripts can test the exit
    // status.
    std::printf("%zu of %zu figures are unsound\n", unsound.size(), count);
    return ExitFileError;
}

} // namespace figures
