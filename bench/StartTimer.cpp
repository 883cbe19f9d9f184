// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports, the moment the display maps its first top-level window, how
// long that took, how much CPU time the program's main thread had used by then (from
// /proc/PID/task/PID/schedstat) and how many minor page faults it had taken (fresh pages touched,
// from /proc/PID/task/PID/stat). It waits for the display's own notice of the map, so it polls
// nothing and takes no CPU from the program while it starts. The program is then killed.
// Prints "microseconds cpu-nanoseconds minor-faults". Used by scripts/measure-start.sh:
//   start_timer PROGRAM [ARGUMENTS...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

long long ThreadCpuNanoseconds(pid_t pid)
{
    std::ifstream schedstat(
        "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    long long nanoseconds = -1;
    schedstat >> nanoseconds;
    return nanoseconds;
}

// The tenth field of the thread's stat line; the second, the command in parentheses, may hold
// spaces, so the fields are counted from its closing parenthesis.
long long ThreadMinorFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t commandEnd = line.rfind(')');
    if (commandEnd == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(commandEnd + 1));
    std::string field;
    // state, ppid, pgrp, session, tty_nr, tpgid, flags, then minflt
    for (int skipped = 0; skipped < 7; ++skipped)
        fields >> field;
    long long faults = -1;
    fields >> faults;
    return faults;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(display)).data;
    // Maps of the root's children are reported to whoever watches the root's structure.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display, screen->root, XCB_CW_EVENT_MASK, &events);
    std::free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    long long elapsed = -1;
    long long cpu = -1;
    long long faults = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(display)) {
        const bool topLevelMapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
            && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (topLevelMapped) {
            cpu = ThreadCpuNanoseconds(pid);
            faults = ThreadMinorFaults(pid);
            elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start)
                          .count();
            break;
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(display);
    if (elapsed < 0)
        return 1;
    std::printf("%lld %lld %lld\n", elapsed, cpu, faults);
    return 0;
}
