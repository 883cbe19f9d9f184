// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures coverings PUZZLE | TEXT... [--limit N] [--check]: counts the distinct
// coverings of every figure, one line each: its number, how many (at most the limit) and its
// name. With --check it counts them to tell whether each text keeps the true number and the
// search lays each figure's own tiles, and prints only the figures where not.
// quadrel-figures coverings --outline "X,Y X,Y ..." [--outline ...] [--limit N]: the same
// count for outlines drawn by their corners in pixels, one line each: its number, how many,
// the first covering found (each tile's "X,Y,ANGLE" in the figure text's order, or "-") and
// its corners; an outline no tiles can cover counts 0.

#include "CoveringCount.h"
#include "FigureArguments.h"
#include "FiguresCommands.h"
#include "OutlineMask.h"
#include "PuzzleSources.h"

#include <cstdio>
#include <optional>
#include <string>

namespace figures {

int RunCoverings(Arguments arguments)
{
    std::vector<std::string> files;
    std::vector<std::string_view> outlines;
    std::optional<int> limit;
    bool check = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--limit") {
            if (limit || i + 1 == arguments.size())
                return UsageError(CoveringsCommand);
            limit = ParsePositive(arguments[++i]);
            if (!limit)
                return UsageError(CoveringsCommand);
        } else if (arguments[i] == "--outline") {
            if (i + 1 == arguments.size() || !quadrel::ParseCorners(arguments[i + 1]))
                return UsageError(CoveringsCommand);
            outlines.push_back(arguments[++i]);
        } else if (arguments[i] == "--check") {
            check = true;
        } else if (arguments[i].starts_with("-")) {
            return UsageError(CoveringsCommand);
        } else {
            files.emplace_back(arguments[i]);
        }
    }
    if (!outlines.empty()) {
        if (!files.empty() || check)
            return UsageError(CoveringsCommand);
        for (std::size_t index = 0; index < outlines.size(); ++index) {
            const quadrel::CoveringCount count
                = quadrel::CountCoverings(quadrel::OutlineMask(*quadrel::ParseCorners(outlines[index])),
                    limit.value_or(quadrel::CoveringLimit));
            std::string first = "-";
            if (!count.Coverings.empty()) {
                first.clear();
                for (const quadrel::TTilePlace& place : count.Coverings.front())
                    first += (first.empty() ? "" : " ") + std::to_string(place.X) + ","
                        + std::to_string(place.Y) + "," + std::to_string(place.Angle);
            }
            std::printf("%zu\t%d\t%s\t%.*s\n", index + 1, count.Count, first.c_str(),
                static_cast<int>(outlines[index].size()), outlines[index].data());
            std::fflush(stdout);
        }
        return ExitDone;
    }
    if (files.empty())
        return UsageError(CoveringsCommand);
    LoadedCollection loaded;
    if (!LoadCollection(files, true, loaded))
        return ExitFileError;

    const std::vector<quadrel::NamedFigure>& figures = loaded.Collection.Figures;
    int wrong = 0;
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const quadrel::NamedFigure& figure = figures[index];
        const quadrel::CoveringCount count
            = quadrel::CountCoverings(figure.Places, limit.value_or(quadrel::CoveringLimit));
        if (!check) {
            std::printf("%zu\t%d\t%s\n", index + 1, count.Count, figure.Name.c_str());
            std::fflush(stdout);
            continue;
        }
        const std::string label = (loaded.FromText ? quadrel::Describe(figure.Where) + ": " : "")
            + "figure " + std::to_string(index + 1) + " \"" + figure.Name + "\"";
        if (!quadrel::SearchReachesRecord(figure.Places)) {
            std::printf("%s: the search does not lay its own tiles\n", label.c_str());
            ++wrong;
        } else if (count.Count != figure.Coverings) {
            std::printf("%s: %d coverings, the text says %d\n", label.c_str(), count.Count,
                figure.Coverings);
            ++wrong;
        }
    }
    if (!check)
        return ExitDone;
    if (wrong == 0) {
        std::printf("all %zu figures have their coverings counted\n", figures.size());
        return ExitDone;
    }
    std::printf("%d of %zu figures have their coverings miscounted\n", wrong, figures.size());
    return ExitFileError;
}

} // namespace figures
