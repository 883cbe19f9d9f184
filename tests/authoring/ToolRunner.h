// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace figures::test {

struct ToolResult {
    int status = -1;
    std::string errors; // what the tool wrote to standard error
};

// Runs quadrel-figures as its users do, through the shell.
inline ToolResult RunTool(const std::string& arguments)
{
    const std::string command
        = std::string(QUADREL_FIGURES_TOOL) + " " + arguments + " 2>&1 >/dev/null";
    ToolResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 256> buffer {};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        result.errors += buffer.data();
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A folder of its own for one test, removed first if an earlier run left it behind.
inline std::filesystem::path FreshFolder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("quadrel-figures-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

} // namespace figures::test
