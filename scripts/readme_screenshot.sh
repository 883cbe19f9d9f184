#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot: the built game on its own X server with the wood skin, a few
# figures on, and two tiles already taken from the starting square.
# Usage: bash scripts/readme_screenshot.sh [OUTPUT.png]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}
game_binary=$PWD/build/bin/quadrel

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime SDL_AUDIODRIVER=dummy
mkdir -p "$HOME/.config/Loomwick" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nASM=0\nASS=0\nASB=%s\n' "$PWD/build/bin/skins/wood.bmp" >"$HOME/.config/Loomwick/Quadrel.ini"
"$game_binary" >/dev/null 2>&1 &
pids+=($!)

window=$(timeout 20 xdotool search --sync --onlyvisible --name "Classic Quadrelic Duvarar" | head -n1)
xdotool windowactivate --sync "$window"
sleep 1
xdotool key Next Next
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
drag() {  # from and to, relative to the window
  xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1
  sleep 0.2
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((X + $1 + ($3 - $1) * step / 8)) $((Y + $2 + ($4 - $2) * step / 8))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
}
# The window is 632 wide; the starting square stands in the middle of the play area.
drag 245 250 330 150   # the large square, up and to the right
drag 160 250 60 300    # a large triangle, to the left
xdotool mousemove $((X + 600)) $((Y + 370))
sleep 1
/usr/bin/import -frame -window "$window" "$output"
echo "wrote $output"
