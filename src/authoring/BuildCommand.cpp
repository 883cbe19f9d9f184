// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures build OUT TEXT...: figure texts compiled into a puzzle file, with the
// names sidecar beside it.

#include "FigureNames.h"
#include "FiguresCommands.h"
#include "FileError.h"
#include "FileIo.h"
#include "NamesSidecar.h"
#include "PuzzleSources.h"

#include <cstdio>
#include <string>

namespace figures {

int RunBuild(Arguments arguments)
{
    if (arguments.size() < 2)
        return UsageError(BuildCommand);
    const std::string output(arguments[0]);
    LoadedCollection loaded;
    // Nothing is written unless every text is sound, and then all at once.
    if (!LoadCollection({ arguments.begin() + 1, arguments.end() }, false, loaded))
        return ExitFileError;
    try {
        quadrel::WriteWholeFileAtomically(output, quadrel::BuildPuzzle(loaded.Collection));
        const std::string names = quadrel::NamesSidecarText(loaded.Collection);
        quadrel::WriteWholeFileAtomically(quadrel::FigureNamesPath(output),
            { reinterpret_cast<const std::uint8_t*>(names.data()), names.size() });
    } catch (const quadrel::FileError& error) {
        std::fprintf(stderr, "quadrel-figures: %s\n", error.what());
        return ExitFileError;
    }
    return ExitDone;
}

} // namespace figures
