// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace quadrel::testing {

// Runs body in a child process, so that it may drop privileges or limit file sizes without
// touching the test program; the child's exit status carries the verdict.
inline bool RunInChild(const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

// Root may read and write any file, so a permission test run as root becomes nobody.
inline bool DropRoot()
{
    constexpr uid_t NobodyId = 65534;
    return ::geteuid() != 0 || (::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0);
}

} // namespace quadrel::testing
