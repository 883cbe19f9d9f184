// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureStore.h"
#include "FileIo.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace quadrel::bench {

// A puzzle of the given number of figures, written once into the temporary folder and removed
// with the object. One tile wanders from figure to figure, so no two records are alike.
class GeneratedPuzzleFile {
public:
    explicit GeneratedPuzzleFile(int figureCount)
        : path_((std::filesystem::temp_directory_path()
                    / ("quadrel-bench-" + std::to_string(::getpid()) + "-"
                        + std::to_string(figureCount) + ".pzl"))
                    .string())
    {
        constexpr int WanderingTile = 4;
        std::mt19937 random(7);
        std::uniform_int_distribution<int> offset(0, 300);
        FigureStore store;
        for (int index = 0; index < figureCount; ++index) {
            TFigure figure = HomeFigure;
            figure[WanderingTile].X = offset(random);
            store.Write(index, figure);
        }
        WriteWholeFileAtomically(path_, store.Bytes());
    }
    GeneratedPuzzleFile(const GeneratedPuzzleFile&) = delete;
    GeneratedPuzzleFile& operator=(const GeneratedPuzzleFile&) = delete;
    ~GeneratedPuzzleFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace quadrel::bench
