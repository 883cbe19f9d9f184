// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleSources.h"

#include "FileError.h"
#include "FileIo.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace figures {

// Only the last extension counts and the match is case-sensitive. So "a.pzl" is a puzzle file, but
// "a.PZL" and "a.pzl.txt" are read as figure texts.
bool IsPuzzleFile(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension == ".dat" || extension == ".pzl";
}

bool LoadCollection(
    const std::vector<std::string>& paths, bool allowPuzzle, LoadedCollection& loaded)
{
    const bool anyPuzzle = std::any_of(paths.begin(), paths.end(), IsPuzzleFile);
    // A puzzle file cannot be merged with other files. One puzzle beside any other path is refused
    // before any file is read.
    if (allowPuzzle && anyPuzzle && paths.size() > 1) {
        std::fprintf(stderr, "quadrel-figures: a puzzle file is read on its own, without texts\n");
        return false;
    }
    try {
        // Here paths holds exactly one name, because a puzzle among several names was refused
        // above.
        if (allowPuzzle && anyPuzzle) {
            loaded.PuzzlePath = paths.front();
            loaded.Collection
                = quadrel::CollectionFromPuzzle(quadrel::ReadWholeFile(paths.front()));
            return true;
        }
        std::vector<quadrel::FigureSource> sources;
        for (const std::string& path : paths) {
            const std::vector<std::uint8_t> bytes = quadrel::ReadWholeFile(path);
            sources.push_back({ path, std::string(bytes.begin(), bytes.end()) });
        }
        // Every text is read before parsing, so all sources are handed to the parser together as
        // one collection.
        quadrel::ParseResult result = quadrel::ParseFigureTexts(sources);
        for (const quadrel::TextError& error : result.Errors)
            std::fprintf(
                stderr, "%s: %s\n", quadrel::Describe(error.Where).c_str(), error.Message.c_str());
        loaded.Collection = std::move(result.Collection);
        loaded.FromText = true;
        // The parsed collection is kept even when errors were printed, but the answer is false if
        // there was any.
        return result.Errors.empty();
    } catch (const quadrel::FileError& error) {
        std::fprintf(stderr, "quadrel-figures: %s\n", error.what());
        return false;
    }
}

} // namespace figures
