# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X display for driving the real game: Xvfb on a free display, optionally openbox,
and the game itself, each with its own home and runtime folders. Everything started here dies
with the test, even when the test fails or is killed."""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN_GEOMETRY = "1024x768x24"
POLL_SECONDS = 0.05
PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # A child started here gets SIGKILL when the test process ends in any way, timeouts included.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    os.setsid()


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_SECONDS)


def speak_english(env):
    """The game follows the desktop's language; the tests read its English texts whatever the
    language of the machine that runs them. A test of another language sets LANG itself."""
    for key in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(key, None)
    env["LANG"] = "C.UTF-8"


class X11Session:
    def __init__(self, window_manager=False):
        self.window_manager = window_manager
        self.folder = tempfile.mkdtemp(prefix="quadrel-e2e-")
        self.processes = []
        self.env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start(self):
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_")) and key != "DISPLAY"}
        env.update(HOME=self.folder, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
                   QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy")
        speak_english(env)
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN_GEOMETRY, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not report a display")
        env["DISPLAY"] = ":" + number
        self.env = env
        if self.window_manager:
            self.start(["openbox", "--sm-disable"])
            wait_until(self._window_manager_ready, 10, "openbox to manage the screen")
            self._settle_keyboard()

    def _window_manager_ready(self):
        answer = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in answer

    def _settle_keyboard(self):
        """The first key xdotool types makes the server's core keyboard take the key map of the
        XTEST keyboard: every client gets a MappingNotify, and openbox lets go of all its key
        bindings and grabs them again. A binding typed meanwhile (Alt+F4 in the tests) then
        reaches the focused window as a plain key and openbox never sees it. So one harmless
        key is typed here, and openbox is known to have handled the MappingNotify once it has
        answered a request sent after it (it handles its events in order)."""
        self.run(["xdotool", "key", "shift"])
        for desktop in ("1", "0"):
            # Asked again until answered: openbox may still be making its desktops.
            def shown():
                self.run(["xdotool", "set_desktop", desktop], check=False)
                time.sleep(POLL_SECONDS)
                return self.run(["xdotool", "get_desktop"], check=False).strip() == desktop
            wait_until(shown, 10, f"openbox to show desktop {desktop}")

    def start(self, command, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, preexec_fn=_die_with_parent, **options)
        self.processes.append(process)
        return process

    def run(self, command, check=True, timeout=10):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def windows_named(self, name):
        # Only windows on the screen count: a withdrawn or never-shown window is not seen.
        output = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], check=False)
        return [line for line in output.split() if line]

    def wait_for_window(self, name, timeout=10):
        windows = wait_until(lambda: self.windows_named(name), timeout, f"a window named {name!r}")
        return windows[0]

    def window_info(self, window):
        info = {}
        for line in self.run(["xwininfo", "-id", window]).splitlines():
            key, _, value = line.strip().partition(":")
            info[key.strip()] = value.strip()
        return info

    def is_viewable(self, window):
        return self.window_info(window).get("Map State") == "IsViewable"

    def active_window(self):
        return self.run(["xdotool", "getactivewindow"], check=False).strip()

    def screenshot(self, path):
        self.run(["import", "-window", "root", path])

    def capture_screen(self, path):
        """The whole screen as an 8-bit binary PPM."""
        self.run(["import", "-window", "root", "-depth", "8", path])

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        shutil.rmtree(self.folder, ignore_errors=True)


class WaylandSession(X11Session):
    """A Wayland desktop instead of a bare X server: Weston on its headless backend with
    XWayland, as the game meets it on most Linux desktops today. X clients (xdotool, the game
    through XWayland) reach it on the XWayland display; the game is left to choose its platform
    itself, as on a real Wayland desktop."""

    WAYLAND_SOCKET = "wayland-quadrel"

    def __init__(self):
        super().__init__(window_manager=False)

    def _start(self):
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_")) and key != "DISPLAY"}
        env.update(HOME=self.folder, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
                   XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY=self.WAYLAND_SOCKET,
                   SDL_AUDIODRIVER="dummy")
        speak_english(env)
        self.env = env
        log = os.path.join(self.folder, "weston.log")
        width, height, _ = SCREEN_GEOMETRY.split("x")
        self.start(["weston", "--backend=headless-backend.so", "--xwayland", "--idle-time=0",
                    f"--socket={self.WAYLAND_SOCKET}", f"--width={width}", f"--height={height}",
                    f"--log={log}"])

        def xwayland_display():
            try:
                with open(log, encoding="utf-8", errors="replace") as file:
                    for line in file:
                        if "xserver listening on display" in line:
                            return line.rsplit(" ", 1)[1].strip()
            except FileNotFoundError:
                pass
            return None
        env["DISPLAY"] = wait_until(xwayland_display, 20, "Weston to offer an XWayland display")
        # XWayland has no root window picture: the screen is drawn from this window alone.
        self.capture_window = None

    def capture_screen(self, path):
        assert self.capture_window, "name the window to capture first"
        window_shot = path + ".window.ppm"
        self.run(["import", "-window", self.capture_window, "-depth", "8", window_shot])
        # Where the X server puts the window, as the pointer and xwininfo see it.
        info = self.window_info(self.capture_window)
        left, top = info["Absolute upper-left X"], info["Absolute upper-left Y"]
        width, height, _ = SCREEN_GEOMETRY.split("x")
        self.run(["/usr/bin/convert", "-size", f"{width}x{height}", "xc:black", window_shot,
                  "-geometry", f"+{left}+{top}", "-composite", "-depth", "8", path])


def start_session_bus(session):
    """A D-Bus session bus of the test's own; the accessibility bus is started from it on demand."""
    address = "unix:path=" + os.path.join(session.folder, "session-bus")
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--address=" + address],
                           env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           preexec_fn=_die_with_parent)
    session.processes.append(bus)
    session.env["DBUS_SESSION_BUS_ADDRESS"] = address
    wait_until(lambda: os.path.exists(address.partition("=")[2]), 10, "the session bus")
    # The test reads through the same bus and display as the game.
    os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, DISPLAY=session.env["DISPLAY"])
    for key in [key for key in os.environ if key.startswith("AT_SPI")]:
        del os.environ[key]


def run_case_from_arguments(cases):
    """Runs the case named on the command line against the program named before it:
    SCRIPT PATH_TO_QUADREL CASE."""
    if len(sys.argv) != 3 or sys.argv[2] not in cases:
        sys.exit(f"usage: {sys.argv[0]} PATH_TO_QUADREL {{{'|'.join(cases)}}}")
    cases[sys.argv[2]](os.path.abspath(sys.argv[1]))
    print(f"{sys.argv[2]}: passed")
