#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game's start beside a bare Qt main window, under a private Xvfb with SDL's dummy
# audio driver. Three programs are started in turn, round after round, each with a fresh home:
#   bare      the bare Qt window of bench/ (a menu bar, a tool bar and a status bar)
#   music-on  the game on its first start (music and sound on, as they are by default)
#   music-off the game with Enable Music switched off in its settings
# For each start it takes the time from exec to the main window being mapped, the resident
# memory 5 seconds after that, and the CPU ticks the process uses in the 10 idle seconds that
# follow (with the threads that used them). It prints the medians and the ratios to the bare
# window at the end.
#
#   bash scripts/measure-window.sh [build folder] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
rounds=${2:-5}
game_program="$build/bin/quadrel"
bare_program="$build/bin/bare_window"
game_title='^Classic Quadrelic Duvarar$'
bare_title='^Bare Qt Window$'
settle_seconds=5
idle_seconds=10
give_up_ms=20000
ticks_per_second=$(getconf CLK_TCK)
kinds=(bare music-on music-off)

for program in "$game_program" "$bare_program"; do
  if [ ! -x "$program" ]; then
    echo "$program is missing: build the targets quadrel and bare_window first" >&2
    exit 1
  fi
done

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

now_us() { echo $(( $(date +%s%N) / 1000 )); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
median() { sort -n | awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }

# "name=ticks" for every thread of the process; the comm field may hold spaces, the parentheses
# around it do not.
thread_ticks() {
  for stat in /proc/"$1"/task/*/stat; do
    sed -E 's/^[0-9]+ \((.*)\) [^ ]+ (([^ ]+ ){10})([0-9]+) ([0-9]+).*/\1=\4+\5/' "$stat" 2>/dev/null \
      | tr ' ' '_'
  done
}
# The threads whose ticks grew between two thread_ticks listings.
thread_growth() {
  awk -F= 'FNR == NR { split($2, t, "+"); before[$1] += t[1] + t[2]; next }
    { split($2, t, "+"); after[$1] += t[1] + t[2] }
    END { for (name in after) if (after[name] > before[name])
      printf "%s%s:%d", (n++ ? " " : ""), name, after[name] - before[name] }' "$1" "$2"
}

prepare_home() {
  local kind=$1 home=$2
  mkdir -p "$home/runtime" "$home/config/Loomwick" && chmod 700 "$home/runtime"
  if [ "$kind" = music-off ]; then
    printf '[General]\nASM=0\nASS=1\n' >"$home/config/Loomwick/Quadrel.ini"
  fi
}

measure_start() {
  local kind=$1 round=$2 program title home pid start mapped
  if [ "$kind" = bare ]; then program=$bare_program title=$bare_title; else program=$game_program title=$game_title; fi
  home="$work/$kind-$round"
  prepare_home "$kind" "$home"
  start=$(now_us)
  HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    "$program" 2>"$home/log" &
  pid=$!
  pids+=("$pid")
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ $(( ($(now_us) - start) / 1000 )) -gt "$give_up_ms" ]; then
      echo "$kind, round $round: no window appeared" >&2
      cat "$home/log" >&2
      exit 1
    fi
    sleep 0.002
  done
  mapped=$(( $(now_us) - start ))
  sleep "$settle_seconds"
  local rss before after
  rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
  thread_ticks "$pid" >"$home/threads-before"
  before=$(cpu_ticks "$pid")
  sleep "$idle_seconds"
  after=$(cpu_ticks "$pid")
  thread_ticks "$pid" >"$home/threads-after"
  kill -TERM "$pid"
  wait "$pid" || true
  local ticks=$(( after - before ))
  echo "$mapped" >>"$work/$kind.mapped"
  echo "$rss" >>"$work/$kind.rss"
  echo "$ticks" >>"$work/$kind.ticks"
  printf '%-9s round %d: mapped after %6.1f ms, resident %6d kB, %2d ticks idle [%s]\n' \
    "$kind" "$round" "$(awk -v us="$mapped" 'BEGIN { print us / 1000 }')" "$rss" "$ticks" \
    "$(thread_growth "$home/threads-before" "$home/threads-after")"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores; $ticks_per_second ticks a second"
for round in $(seq "$rounds"); do
  # The order turns every round, so no program always runs right after the same one.
  for offset in 0 1 2; do
    measure_start "${kinds[$(( (round - 1 + offset) % 3 ))]}" "$round"
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

declare -A mapped_ms rss_kb idle_ticks
for kind in "${kinds[@]}"; do
  mapped_ms[$kind]=$(median <"$work/$kind.mapped" | awk '{ printf "%.1f", $1 / 1000 }')
  rss_kb[$kind]=$(median <"$work/$kind.rss")
  idle_ticks[$kind]=$(median <"$work/$kind.ticks")
done

echo
echo "medians of $rounds rounds"
printf '%-34s %12s %12s %12s\n' '' bare music-on music-off
printf '%-34s %12s %12s %12s\n' 'exec to window mapped (ms)' "${mapped_ms[bare]}" "${mapped_ms[music-on]}" "${mapped_ms[music-off]}"
printf '%-34s %12s %12s %12s\n' "resident ${settle_seconds} s after (kB)" "${rss_kb[bare]}" "${rss_kb[music-on]}" "${rss_kb[music-off]}"
printf '%-34s %12s %12s %12s\n' "CPU ticks in ${idle_seconds} idle s" "${idle_ticks[bare]}" "${idle_ticks[music-on]}" "${idle_ticks[music-off]}"
echo
awk -v bare="${mapped_ms[bare]}" -v on="${mapped_ms[music-on]}" -v off="${mapped_ms[music-off]}" 'BEGIN {
  printf "start-up, game to bare window: music on %.2f, music off %.2f\n", on / bare, off / bare }'
awk -v bare="${rss_kb[bare]}" -v on="${rss_kb[music-on]}" -v off="${rss_kb[music-off]}" 'BEGIN {
  printf "resident memory: music off %+.1f MB over the bare window, music on %+.1f MB over music off\n",
    (off - bare) / 1024, (on - off) / 1024 }'
echo "idle CPU: music off ${idle_ticks[music-off]} ticks, music on ${idle_ticks[music-on]} ticks in ${idle_seconds} s"
