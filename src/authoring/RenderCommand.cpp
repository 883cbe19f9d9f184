// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures render PUZZLE OUT.png [--columns N] [--figure N]: draws the figures'
// silhouettes through the game's own code, as a contact sheet with figure numbers or, with
// --figure (counted from 1, as the status bar counts), one figure at its exact size.

#include "ContactSheet.h"
#include "FigureArguments.h"
#include "FiguresCommands.h"
#include "FileError.h"
#include "GameModel.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace figures {

namespace {

// Figures per row of the contact sheet when --columns is not given.
constexpr int DefaultColumns = 8;
// About 200 MB of samples: a sheet beyond this is better rendered a figure at a time.
constexpr std::uint64_t MaxSheetPixels = std::uint64_t { 1 } << 26;

// Every render failure goes through here, so each one exits with ExitFileError after one prefixed
// line.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "quadrel-figures: %s\n", message.c_str());
    return ExitFileError;
}

int RenderOne(
    quadrel::GameModel& game, int number, const std::string& puzzle, const std::string& output)
{
    // The user counts from 1, so --figure 1 selects index 0. A number past the count, a figure
    // that cannot be shown, or an empty bitmap are all refused.
    game.FigureIndex = number - 1;
    if (number > game.FigureCount() || !game.ShowFigure() || game.FigureBitmap.IsEmpty())
        return Fail("figure " + std::to_string(number) + " of " + puzzle + " cannot be shown.");
    if (!WritePng(output, SilhouetteImage(game.FigureBitmap)))
        return Fail("Cannot create file " + output + ".");
    return ExitDone;
}

int RenderSheet(
    quadrel::GameModel& game, int columns, const std::string& puzzle, const std::string& output)
{
    const int count = game.FigureCount();
    if (count == 0)
        return Fail(puzzle + " holds no figures.");
    // First pass: this finds the largest width and height over all figures, so that every cell of
    // the sheet can hold any figure. Figures whose ShowFigure fails do not change the largest
    // size.
    int largestWidth = 0;
    int largestHeight = 0;
    for (int index = 0; index < count; ++index) {
        game.FigureIndex = index;
        if (game.ShowFigure()) {
            largestWidth = std::max(largestWidth, game.FigureBitmap.Width());
            largestHeight = std::max(largestHeight, game.FigureBitmap.Height());
        }
    }
    // The size is checked before the sheet is built, so an oversized request fails without
    // allocating. MaxSheetPixels is 1 << 26, that is 67,108,864 pixels.
    if (ContactSheet::PixelCount(count, columns, largestWidth, largestHeight) > MaxSheetPixels)
        return Fail("a sheet of " + std::to_string(count)
            + " figures is too large; render single figures with --figure.");

    ContactSheet sheet(count, columns, largestWidth, largestHeight);
    // Second pass: FigureBitmap only ever holds the current figure, so each one is shown again
    // before it is placed.
    for (int index = 0; index < count; ++index) {
        game.FigureIndex = index;
        game.ShowFigure();
        sheet.Place(index, game.FigureBitmap);
    }
    if (!WritePng(output, sheet.Image()))
        return Fail("Cannot create file " + output + ".");
    return ExitDone;
}

} // namespace

int RunRender(Arguments arguments)
{
    std::vector<std::string_view> files;
    std::optional<int> columns;
    std::optional<int> figure;
    // Options may stand before, between or after the two file names. Each option may be given once
    // and takes the next argument as its value.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::optional<int>* option = arguments[i] == "--columns" ? &columns
            : arguments[i] == "--figure"                         ? &figure
                                                                 : nullptr;
        if (option != nullptr) {
            // A repeated option, or an option that is the last argument, is a usage error.
            if (option->has_value() || i + 1 == arguments.size())
                return UsageError(RenderCommand);
            *option = ParsePositive(arguments[++i]);
            if (!option->has_value())
                return UsageError(RenderCommand);
        } else if (arguments[i].starts_with("-") || files.size() == 2) {
            return UsageError(RenderCommand);
        } else {
            files.push_back(arguments[i]);
        }
    }
    if (files.size() != 2)
        return UsageError(RenderCommand);
    const std::string puzzle(files[0]);
    const std::string output(files[1]);

    quadrel::GameModel game;
    try {
        // LoadPuzzle can fail by answering false or by throwing FileError; both cases end with
        // ExitFileError.
        if (!game.LoadPuzzle(puzzle))
            return Fail("Cannot open file " + puzzle + ".");
    } catch (const quadrel::FileError& error) {
        return Fail(error.what());
    }
    // When --figure is given it wins, and a --columns value is accepted but not used.
    return figure ? RenderOne(game, *figure, puzzle, output)
                  : RenderSheet(game, columns.value_or(DefaultColumns), puzzle, output);
}

} // namespace figures
