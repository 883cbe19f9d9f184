// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures dump PUZZLE: every record as numbers, the way the game reads them.

#include "FigureStore.h"
#include "FiguresCommands.h"
#include "FileError.h"
#include "FileIo.h"

#include <cstdio>
#include <string>

namespace figures {

// Takes exactly one argument, the path. Any FileError from reading or assigning the file goes to
// stderr as one line and gives ExitFileError, before anything is printed to stdout.
int RunDump(Arguments arguments)
{
    if (arguments.size() != 1)
        return UsageError(DumpCommand);
    const std::string path(arguments[0]);
    quadrel::FigureStore store;
    try {
        store.Assign(quadrel::ReadWholeFile(path));
    } catch (const quadrel::FileError& error) {
        std::fprintf(stderr, "quadrel-figures: %s\n", error.what());
        return ExitFileError;
    }

    for (int index = 0; index < store.FigureCount(); ++index) {
        quadrel::TFigure figure {};
        store.Read(index, figure);
        // Numbered from 1, as the status bar counts.
        std::printf("figure %d\n", index + 1);
        for (std::size_t tile = 0; tile < figure.size(); ++tile)
            std::printf("  %zu: %d %d %u\n", tile, figure[tile].X, figure[tile].Y,
                static_cast<unsigned>(static_cast<std::uint16_t>(figure[tile].Angle)));
    }
    // These are the bytes the store holds beyond its whole records. For example, three whole
    // records followed by 5 more bytes report 5.
    const std::size_t rest
        = store.Size() - static_cast<std::size_t>(store.FigureCount()) * quadrel::FigureSize;
    if (rest > 0)
        std::printf("%zu bytes after the last whole record (not a figure)\n", rest);
    return ExitDone;
}

} // namespace figures
