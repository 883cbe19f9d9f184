// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures: the puzzle authors' tool, built beside the game from the same engine.

#include "FiguresCommands.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace figures {

namespace {

// This order is used both for looking up a command and for the usage list printed when no command
// matches.
constexpr std::array Commands { BuildCommand, CheckCommand, CoveringsCommand, DumpCommand,
    RenderCommand, SnapCommand, TextCommand, TilesCommand };

void PrintUsageLine(const Command& command)
{
    // The %.*s form with an explicit length is used because the string_views need not end in a
    // null byte.
    std::fprintf(stderr, "usage: quadrel-figures %.*s %.*s\n",
        static_cast<int>(command.name.size()), command.name.data(),
        static_cast<int>(command.usage.size()), command.usage.data());
}

} // namespace

int UsageError(const Command& command)
{
    PrintUsageLine(command);
    return ExitUsage;
}

} // namespace figures

int main(int argc, char** argv)
{
    // The program name is dropped, so arguments.front() is the command name.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty()) {
        for (const figures::Command& command : figures::Commands) {
            // The command name must match exactly. The command receives only the arguments after
            // it.
            if (command.name == arguments.front())
                return command.run(figures::Arguments(arguments).subspan(1));
        }
    }
    // With no arguments, or an unknown command, every command's usage line is printed.
    for (const figures::Command& command : figures::Commands)
        figures::PrintUsageLine(command);
    return figures::ExitUsage;
}
