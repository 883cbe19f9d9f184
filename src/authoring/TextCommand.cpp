// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures text PUZZLE [OUT]: any puzzle file as figure text, to edit by hand and
// build back into the same bytes.

#include "FigureText.h"
#include "FiguresCommands.h"
#include "FileError.h"
#include "FileIo.h"

#include <cstdio>
#include <string>

namespace figures {

int RunText(Arguments arguments)
{
    if (arguments.empty() || arguments.size() > 2)
        return UsageError(TextCommand);
    const std::string puzzle(arguments[0]);
    try {
        const quadrel::FigureCollection collection
            = quadrel::CollectionFromPuzzle(quadrel::ReadWholeFile(puzzle));
        const std::string heading = "The figures of " + puzzle
            + ", one place per tile: TILE X Y ANGLE.\n"
            + "Build a puzzle again with: quadrel-figures build OUT.pzl THIS-FILE";
        const std::string text = quadrel::WriteFigureText(collection, heading);
        if (arguments.size() == 1) {
            std::fwrite(text.data(), 1, text.size(), stdout);
        } else {
            quadrel::WriteWholeFileAtomically(std::string(arguments[1]),
                { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
        }
    } catch (const quadrel::FileError& error) {
        std::fprintf(stderr, "quadrel-figures: %s\n", error.what());
        return ExitFileError;
    }
    return ExitDone;
}

} // namespace figures
