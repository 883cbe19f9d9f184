// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures snap TEXT... --figure NAME --tile TILE [--radius N]: nudges one tile of a
// figure until it touches its neighbours without overlap, and prints the figure as it would
// then read, to paste over the old one.

#include "FigureArguments.h"
#include "FigureSnap.h"
#include "FiguresCommands.h"
#include "PuzzleSources.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace figures {

namespace {

// A tile of -1 marks that --tile was not given; ReadArguments refuses a request whose tile stays
// negative. The radius keeps its default when --radius is absent.
struct SnapRequest {
    std::vector<std::string> texts;
    std::string figure;
    int tile = -1;
    int radius = quadrel::DefaultSnapRadius;
};

// Any argument not starting with "--" is a text path, wherever it stands, including a single-dash
// one. Each "--" option takes the next argument as its value, even if that value starts with "--".
// A repeated option overwrites the earlier value. An unknown option or a missing value gives
// nullopt.
std::optional<SnapRequest> ReadArguments(Arguments arguments)
{
    SnapRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) {
            request.texts.emplace_back(argument);
            continue;
        }
        if (i + 1 == arguments.size())
            return std::nullopt;
        const std::string_view value = arguments[++i];
        if (argument == "--figure") {
            request.figure = value;
        } else if (argument == "--tile") {
            const std::optional<int> tile = quadrel::ParseTileName(value);
            if (!tile)
                return std::nullopt;
            request.tile = *tile;
        } else if (argument == "--radius") {
            const std::optional<int> radius = ParsePositive(value);
            if (!radius)
                return std::nullopt;
            request.radius = *radius;
        } else {
            return std::nullopt;
        }
    }
    // Texts, a figure name and a tile are all required; only the radius may be left out.
    if (request.texts.empty() || request.figure.empty() || request.tile < 0)
        return std::nullopt;
    return request;
}

} // namespace

int RunSnap(Arguments arguments)
{
    const std::optional<SnapRequest> request = ReadArguments(arguments);
    if (!request)
        return UsageError(SnapCommand);
    LoadedCollection loaded;
    // Passing false makes every file a figure text, even one ending in ".pzl" or ".dat".
    if (!LoadCollection(request->texts, false, loaded))
        return ExitFileError;
    const auto& figures = loaded.Collection.Figures;
    // If several figures share the name, the first one in the collection is snapped.
    const auto named = std::find_if(figures.begin(), figures.end(),
        [&](const quadrel::NamedFigure& figure) { return figure.Name == request->figure; });
    if (named == figures.end()) {
        std::fprintf(
            stderr, "quadrel-figures: no figure is named \"%s\"\n", request->figure.c_str());
        return ExitFileError;
    }

    const std::string tileName(quadrel::TileName(request->tile));
    const std::optional<quadrel::SnapResult> snapped
        = quadrel::SnapTile(named->Places, request->tile, request->radius);
    if (!snapped) {
        std::fprintf(stderr,
            "quadrel-figures: %s cannot touch another tile without overlap within %d pixels\n",
            tileName.c_str(), request->radius);
        return ExitFileError;
    }

    // The change is made on a copy, so the loaded collection stays as read. The old place is kept
    // to report the shift.
    quadrel::NamedFigure moved = *named;
    const quadrel::TTilePlace before = moved.Places[static_cast<std::size_t>(request->tile)];
    moved.Places[static_cast<std::size_t>(request->tile)] = snapped->Place;
    // The shift is computed from places taken before MeasuredFromCorner runs, so it stays in the
    // figure's old coordinates. For example, a tile moved from (10, 4) to (12, 4) reads "moved by
    // 2, 0".
    moved.Places = quadrel::MeasuredFromCorner(moved.Places);
    const std::string heading = tileName + " moved by "
        + std::to_string(snapped->Place.X - before.X) + ", "
        + std::to_string(snapped->Place.Y - before.Y) + ": "
        + std::to_string(snapped->SharedOutline) + " outline pixels shared, no overlap";
    // The written collection holds only the moved figure, with the second member left empty.
    const std::string text = quadrel::WriteFigureText({ { moved }, {} }, heading);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitDone;
}

} // namespace figures
