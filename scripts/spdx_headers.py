#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the game names its licence in its first lines.

    python3 scripts/spdx_headers.py --check   # list the files that lack the line, exit 1 if any
    python3 scripts/spdx_headers.py --fix     # add the line where it is missing

Source files are the C++, CMake, Python and shell files under version control (or, outside a
Git checkout, in the source tree), and any other tracked file that starts with a shebang line.
"""

import argparse
import os
import pathlib
import subprocess
import sys

Licence = "GPL-3.0-or-later"
Marker = "SPDX-License-Identifier:"
SlashComment = {".cpp", ".h", ".hpp", ".cc"}
HashComment = {".py", ".sh", ".cmake"}
# The line must sit near the top: after a shebang line and, for XML-like files, nothing else.
HeaderLines = 3
SkippedFolders = {".git", "__pycache__", ".cache"}


def comment_prefix(path, first_line):
    if path.suffix in SlashComment:
        return "//"
    if path.suffix in HashComment or path.name == "CMakeLists.txt" or first_line.startswith("#!"):
        return "#"
    return None


def tracked_files(root):
    try:
        listing = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True,
                                 capture_output=True).stdout.decode()
        return [root / name for name in listing.split("\0") if name]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder, subfolders, names in os.walk(root):
            subfolders[:] = [name for name in subfolders
                             if name not in SkippedFolders and not name.startswith("build")]
            files.extend(pathlib.Path(folder) / name for name in names)
        return files


def first_line(path):
    try:
        with path.open("rb") as file:
            return file.readline().decode("utf-8", errors="replace")
    except OSError:
        return ""


def source_files(root):
    for path in sorted(tracked_files(root)):
        if path.is_file() and not path.is_symlink():
            prefix = comment_prefix(path, first_line(path))
            if prefix:
                yield path, prefix


def has_header(path):
    with path.open(encoding="utf-8", errors="replace") as file:
        head = [file.readline() for _ in range(HeaderLines)]
    return any(Marker in line and Licence in line for line in head)


def add_header(path, prefix):
    text = path.read_text(encoding="utf-8")
    line = f"{prefix} {Marker} {Licence}\n"
    if text.startswith("#!"):
        shebang, _, rest = text.partition("\n")
        path.write_text(shebang + "\n" + line + rest, encoding="utf-8")
    else:
        path.write_text(line + text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--check", action="store_true")
    mode.add_argument("--fix", action="store_true")
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    arguments = parser.parse_args()
    missing = [(path, prefix) for path, prefix in source_files(arguments.root)
               if not has_header(path)]
    for path, prefix in missing:
        if arguments.fix:
            add_header(path, prefix)
        print(path.relative_to(arguments.root))
    if missing and arguments.check:
        print(f"{len(missing)} source files lack the line '{Marker} {Licence}'", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
