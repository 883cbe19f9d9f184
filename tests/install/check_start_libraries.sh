#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game links only what its first window needs: the libraries below are loaded when they
# are first wanted (sound, the channel to later starts) or not at all (SVG is drawn at build
# time), so none of them may be among the program's own dependencies.
# Usage: check_start_libraries.sh PROGRAM
set -euo pipefail
program=$1
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "no dependencies read from $program" >&2; exit 1; }
failures=0
for late in libQt6Network libQt6Svg libSDL2 libSDL2_mixer libfluidsynth; do
  if grep -q "^$late[.-]" <<<"$needed"; then
    echo "$(basename "$program") links $late, which its start does not need" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "$(basename "$program") links: $(tr '\n' ' ' <<<"$needed")"
exit "$failures"
