// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The subcommands of quadrel-figures. Each takes the arguments after its own name and
// returns the exit status: 0 done, 1 a file could not be read or written (or a text or
// figure is unsound), 2 wrong arguments.
namespace figures {

inline constexpr int ExitDone = 0;
inline constexpr int ExitFileError = 1;
inline constexpr int ExitUsage = 2;

using Arguments = std::span<const std::string_view>;

struct Command {
    std::string_view name;
    std::string_view usage; // the arguments after the name
    int (*run)(Arguments arguments);
};

// Prints "usage: quadrel-figures <name> <usage>" to standard error and returns ExitUsage.
int UsageError(const Command& command);

int RunBuild(Arguments arguments);
inline constexpr Command BuildCommand { "build", "OUT.dat TEXT...", RunBuild };

int RunCheck(Arguments arguments);
inline constexpr Command CheckCommand { "check", "PUZZLE | TEXT...", RunCheck };

int RunCoverings(Arguments arguments);
inline constexpr Command CoveringsCommand { "coverings",
    "PUZZLE | TEXT... [--limit N] [--check | --list] | --outline \"X,Y X,Y ...\"... [--limit N]",
    RunCoverings };

int RunDump(Arguments arguments);
inline constexpr Command DumpCommand { "dump", "PUZZLE", RunDump };

int RunText(Arguments arguments);
inline constexpr Command TextCommand { "text", "PUZZLE [OUT]", RunText };

int RunTiles(Arguments arguments);
inline constexpr Command TilesCommand { "tiles", "OUTDIR [--angle A]", RunTiles };

int RunRender(Arguments arguments);
inline constexpr Command RenderCommand { "render", "PUZZLE OUT.png [--columns N] [--figure N]",
    RunRender };

int RunSnap(Arguments arguments);
inline constexpr Command SnapCommand { "snap", "TEXT... --figure NAME --tile TILE [--radius N]",
    RunSnap };

} // namespace figures
