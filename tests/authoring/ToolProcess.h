// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quadrel::testing {

struct ToolRun {
    int status = -1;
    std::string output; // standard output
    std::string errors; // standard error
};

// Runs quadrel-figures as its users do, through the shell, and keeps what it printed.
inline ToolRun RunFiguresTool(const std::string& arguments)
{
    static int runs = 0;
    const std::string errorFile = (std::filesystem::temp_directory_path()
        / ("quadrel-figures-errors-" + std::to_string(::getpid()) + "-" + std::to_string(++runs)
            + ".txt"))
                                      .string();
    const std::string command
        = std::string(QUADREL_FIGURES_TOOL) + " " + arguments + " 2>" + errorFile;
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, count);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* errors = std::fopen(errorFile.c_str(), "r")) {
        while ((count = std::fread(buffer, 1, sizeof buffer, errors)) > 0)
            run.errors.append(buffer, count);
        std::fclose(errors);
    }
    std::remove(errorFile.c_str());
    return run;
}

// A folder of its own for one test, removed first if an earlier run left it behind.
inline std::filesystem::path FreshFolder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("quadrel-figures-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

} // namespace quadrel::testing
