#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game's start under a private Xvfb: time from exec to the main window being mapped
# (median of several runs), resident memory once started, and CPU used while idle for 10 seconds.
#
#   bash scripts/measure-window.sh [path/to/quadrel] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/bin/quadrel}")
runs=${2:-7}
title='^Classic Quadrelic Duvarar$'
idle_seconds=10
settle_seconds=1
give_up_ms=20000
ticks_per_second=$(getconf CLK_TCK)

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

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
median() { sort -n | awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }

# The program itself, not /usr/bin/time wrapped around it.
game_pid_of() { pgrep -P "$1" -x quadrel || true; }

for run in $(seq "$runs"); do
  home="$work/home$run"
  mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
  start=$(now_ms)
  HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    /usr/bin/time -f '%M %U %S' -o "$work/time$run" "$program" 2>"$work/log$run" &
  wrapper=$!
  pids+=("$wrapper")
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$wrapper" 2>/dev/null || [ $(( $(now_ms) - start )) -gt "$give_up_ms" ]; then
      echo "run $run: no window appeared" >&2
      cat "$work/log$run" >&2
      exit 1
    fi
    sleep 0.01
  done
  mapped=$(now_ms)
  echo $(( mapped - start )) >>"$work/mapped"

  game=$(game_pid_of "$wrapper")
  sleep "$settle_seconds"
  awk '/VmRSS/ { print $2 }' "/proc/$game/status" >>"$work/rss"
  if [ "$run" -eq 1 ]; then
    before=$(cpu_ticks "$game")
    sleep "$idle_seconds"
    after=$(cpu_ticks "$game")
    idle_cpu_ms=$(( (after - before) * 1000 / ticks_per_second ))
  fi
  kill -TERM "$game"
  wait "$wrapper" || true
  read -r max_rss user system <"$work/time$run"
  echo "run $run: mapped after $(( mapped - start )) ms, resident $(tail -n1 "$work/rss") kB," \
    "peak $max_rss kB, whole run user ${user}s system ${system}s"
done

echo "exec to window mapped, median of $runs runs: $(median <"$work/mapped") ms"
echo "resident memory after start, median of $runs runs: $(median <"$work/rss") kB"
echo "CPU used while idle for $idle_seconds s: $idle_cpu_ms ms"
