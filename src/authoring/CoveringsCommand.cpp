// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures coverings PUZZLE | TEXT... [--limit N] [--check | --list]: counts the
// distinct coverings of every figure, one line each: its number, how many (at most the limit)
// and its name. With --check it counts them to tell whether each text keeps the true number and
// the search lays each figure's own tiles, and prints only the figures where not. With --list
// it writes, as a figure text, every figure that has several coverings followed by each of
// them ("NAME / covering N"): the table the solution check's tests lay one by one.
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
namespace {

constexpr std::string_view CoveringsTableHeading
    = "Every covering of a figure's silhouette, exact to the pixel, for the figures with more\n"
      "than one. Each figure's own record comes first under its name; its coverings follow as\n"
      "\"NAME / covering N\", each measured from its top-left corner. The solution check must\n"
      "accept every one. Written by `quadrel-figures coverings --list`; run it again when the\n"
      "figures change.";

quadrel::NamedFigure Plain(const std::string& name, const quadrel::TFigure& places)
{
    quadrel::NamedFigure figure;
    figure.Name = name;
    figure.Places = places;
    return figure;
}

// Counts the coverings of each outline and prints its line.
int CountOutlines(const std::vector<std::string_view>& outlines, int limit)
{
    for (std::size_t index = 0; index < outlines.size(); ++index) {
        const quadrel::CoveringCount count = quadrel::CountCoverings(
            quadrel::OutlineMask(*quadrel::ParseCorners(outlines[index])), limit);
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

} // namespace

int RunCoverings(Arguments arguments)
{
    std::vector<std::string> files;
    std::vector<std::string_view> outlines;
    std::optional<int> limit;
    bool check = false;
    bool list = false;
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
        } else if (arguments[i] == "--check" && !list) {
            check = true;
        } else if (arguments[i] == "--list" && !check) {
            list = true;
        } else if (arguments[i].starts_with("-")) {
            return UsageError(CoveringsCommand);
        } else {
            files.emplace_back(arguments[i]);
        }
    }
    if (!outlines.empty()) {
        if (!files.empty() || check || list)
            return UsageError(CoveringsCommand);
        return CountOutlines(outlines, limit.value_or(quadrel::CoveringLimit));
    }
    if (files.empty())
        return UsageError(CoveringsCommand);
    LoadedCollection loaded;
    if (!LoadCollection(files, true, loaded))
        return ExitFileError;

    const std::vector<quadrel::NamedFigure>& figures = loaded.Collection.Figures;
    if (list) {
        quadrel::FigureCollection table;
        for (const quadrel::NamedFigure& figure : figures) {
            const quadrel::CoveringCount count
                = quadrel::CountCoverings(figure.Places, limit.value_or(quadrel::CoveringLimit));
            if (count.Count < 2)
                continue;
            table.Figures.push_back(Plain(figure.Name, figure.Places));
            for (std::size_t number = 0; number < count.Coverings.size(); ++number)
                table.Figures.push_back(
                    Plain(figure.Name + " / covering " + std::to_string(number + 1),
                        count.Coverings[number]));
        }
        const std::string text = quadrel::WriteFigureText(table, CoveringsTableHeading);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return ExitDone;
    }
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
