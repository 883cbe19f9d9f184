#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the game shows has its translation in every language: lupdate, run over the
sources into copies of the .ts files, finds no unfinished text and no language left behind.

Usage: lupdate_complete.py LUPDATE SOURCE_DIR TS_FILE...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

TRANSLATED_FOLDERS = ("src/app", "src/about", "src/media", "translations/figure-names")


def main():
    lupdate, source_dir, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    with tempfile.TemporaryDirectory(prefix="quadrel-lupdate-") as folder:
        copies = []
        for ts_file in ts_files:
            copy = os.path.join(folder, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            copies.append(copy)
        sources = [os.path.join(source_dir, name) for name in TRANSLATED_FOLDERS]
        result = subprocess.run([lupdate, "-no-obsolete", "-locations", "none", *sources, "-ts", *copies],
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"lupdate failed:\n{result.stdout}{result.stderr}")
        for original, copy in zip(ts_files, copies):
            text = open(copy, encoding="utf-8").read()
            messages = re.findall(r"<message[^>]*>.*?</message>", text, re.S)
            unfinished = [re.search(r"<source>(.*?)</source>", message, re.S)[1] for message in messages
                          if 'type="unfinished"' in message or "<translation></translation>" in message]
            name = os.path.basename(original)
            print(f"{name}: {len(messages) - len(unfinished)} of {len(messages)} texts translated")
            if not messages:
                failures.append(f"{name}: no texts at all")
            if unfinished:
                failures.append(f"{name}: {len(unfinished)} unfinished: " + "; ".join(unfinished[:10]))
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
