#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions a program's main thread runs from exec until it asks the display to
# map its window (Qt's QXcbWindow::show), under valgrind's callgrind. Unlike a time, the count
# does not depend on the machine's load, so two builds can be compared on a busy machine; the
# same build counts the same to within about 0.3 %. Each program starts under a private Xvfb
# (no window manager) with SDL's dummy audio driver and a fresh home, as
# scripts/measure-start.sh starts them; label=path:off is the game with its music switched off.
# The first program is the baseline the others are divided by. The profiles are kept in the
# given folder (or a temporary one) for callgrind_annotate.
#
#   bash scripts/count-start-instructions.sh 3 bare=build/bin/bare_window \
#       game=build/bin/quadrel game-off=build/bin/quadrel:off
#   PROFILES=/tmp/profiles bash scripts/count-start-instructions.sh 1 ...
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: $0 rounds label=program[:off]..." >&2; exit 1; }
rounds=$1
shift
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }

work=$(mktemp -d)
profiles=${PROFILES:-$work/profiles}
mkdir -p "$profiles"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec {displayfd}>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy

# Prints the count of one start; its profile is left as $profiles/label-round.callgrind.
count_start() {
  local label=$1 program=$2 round=$3 home music_off=0 profile pid
  if [[ $program == *:off ]]; then program=${program%:off}; music_off=1; fi
  home="$work/$label-$round"
  mkdir -p "$home/runtime" "$home/config/Loomwick" "$home/out" && chmod 700 "$home/runtime"
  [ "$music_off" = 1 ] && printf '[General]\nASM=0\nASS=1\n' >"$home/config/Loomwick/Quadrel.ini"
  # Callgrind writes the main thread's counts (thread 1) when the window is about to be mapped.
  HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" valgrind --tool=callgrind --separate-threads=yes \
    --dump-before='QXcbWindow::show()' --callgrind-out-file="$home/out/callgrind" \
    "$program" >"$home/log" 2>&1 &
  pid=$!
  pids+=("$pid")
  profile="$home/out/callgrind.1-01"
  for _ in $(seq 1200); do
    if [ -s "$profile" ] && grep -q '^totals:' "$profile"; then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! grep -q '^totals:' "$profile" 2>/dev/null; then
    echo "$label, round $round: the window was never mapped" >&2
    cat "$home/log" >&2
    exit 1
  fi
  cp "$profile" "$profiles/$label-$round.callgrind"
  grep -m1 '^summary:' "$profile" | cut -d' ' -f2
  rm -rf "$home"
}

programs=("$@")
labels=()
for program in "${programs[@]}"; do labels+=("${program%%=*}"); done
for round in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    count_start "${program%%=*}" "${program#*=}" "$round" >>"$work/${program%%=*}.counts"
  done
done

echo "instructions of the main thread until the map request, median of $rounds;" \
  "ratios to ${labels[0]}"
printf '%-12s %14s %7s\n' '' 'instructions' ratio
for label in "${labels[@]}"; do
  count=$(sort -n "$work/$label.counts" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }')
  [ "$label" = "${labels[0]}" ] && base=$count
  awk -v l="$label" -v c="$count" -v b="$base" 'BEGIN { printf "%-12s %14d %7.3f\n", l, c, c / b }'
done
[ -n "${PROFILES:-}" ] && echo "profiles in $profiles"
exit 0
