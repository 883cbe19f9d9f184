#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times only the start, many times over: exec to the main window being mapped, and the CPU time
# the program's main thread used until then (from /proc/PID/schedstat; the machine's load
# disturbs it far less than the wall-clock time). bench/StartTimer.cpp starts each program and
# waits for the display's notice of the map, so nothing polls while the program starts; it also
# counts the main thread's minor page faults until then, which the load does not change. Under a
# private Xvfb (no window manager) with SDL's dummy audio driver, each start with a fresh home,
# the programs in turn and their order turning every round. A program is given as label=path,
# or label=path:off for the game with its music switched off; the first one is the baseline the
# others are divided by. Two builds of the game can so be compared side by side in one run:
#
#   bash scripts/measure-start.sh build 31 bare=build/bin/bare_window game=build/bin/quadrel \
#       game-off=build/bin/quadrel:off old=old-build/bin/quadrel
set -euo pipefail

[ $# -ge 4 ] || { echo "usage: $0 build rounds label=program[:off] label=program[:off]..." >&2; exit 1; }
timer=$(realpath "$1")/bin/start_timer
rounds=$2
shift 2
[ -x "$timer" ] || { echo "$timer is missing: build the target start_timer first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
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

measure_start() {
  local label=$1 program=$2 round=$3 home
  local music_off=0
  if [[ $program == *:off ]]; then program=${program%:off}; music_off=1; fi
  home="$work/$label-$round"
  mkdir -p "$home/runtime" "$home/config/Loomwick" && chmod 700 "$home/runtime"
  [ "$music_off" = 1 ] && printf '[General]\nASM=0\nASS=1\n' >"$home/config/Loomwick/Quadrel.ini"
  if ! HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" "$timer" "$program" >>"$work/$label.times" 2>"$home/log"; then
    echo "$label, round $round: no window appeared" >&2
    cat "$home/log" >&2
    exit 1
  fi
  rm -rf "$home"
}

programs=("$@")
labels=()
for program in "${programs[@]}"; do labels+=("${program%%=*}"); done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for round in $(seq "$rounds"); do
  for offset in $(seq 0 $((${#programs[@]} - 1))); do
    program=${programs[(round - 1 + offset) % ${#programs[@]}]}
    measure_start "${program%%=*}" "${program#*=}" "$round"
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "medians of $rounds starts each; ratios to ${labels[0]}"
printf '%-12s %12s %7s %16s %7s %14s\n' '' 'mapped (ms)' ratio 'main CPU (ms)' ratio 'minor faults'
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for label in "${labels[@]}"; do
  awk '{ print $1 / 1000, $2 / 1e6, $3 }' "$work/$label.times" >"$work/$label.ms"
done
for label in "${labels[@]}"; do
  mapped=$(cut -d' ' -f1 "$work/$label.ms" | median)
  cpu=$(cut -d' ' -f2 "$work/$label.ms" | median)
  faults=$(cut -d' ' -f3 "$work/$label.ms" | median)
  if [ "$label" = "${labels[0]}" ]; then base_mapped=$mapped base_cpu=$cpu; fi
  awk -v l="$label" -v m="$mapped" -v c="$cpu" -v f="$faults" -v bm="$base_mapped" -v bc="$base_cpu" \
    'BEGIN { printf "%-12s %12.1f %7.2f %16.1f %7.2f %14d\n", l, m, m / bm, c, c / bc, f }'
done
