#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix and starts the installed copy on its own X server:
# its window must appear, and the figure area must show the default puzzle's first silhouette
# (yellow), which the installed copy can only have read from the installed data folder.
# Usage: installed_copy_starts.sh BUILD_DIR SCREENSHOT
set -euo pipefail
build=$1 screenshot=$2
title="Classic Quadrelic Duvarar"

work=$(mktemp -d)
server="" game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# A home of its own, so neither settings nor the single-instance lock of another run interfere.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$prefix/bin/quadrel" >"$work/game.log" 2>&1 &
game=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n1) || true
if [ -z "$window" ]; then
  echo "the installed game showed no window titled '$title'" >&2
  cat "$work/game.log" >&2
  exit 1
fi
sleep 1
/usr/bin/import -window root "$screenshot"

eval "$(xdotool getwindowgeometry --shell "$window")"
# The figure area is the right third of the window; count pure yellow pixels there.
yellow=$(/usr/bin/convert "$screenshot" -crop "$((WIDTH / 3))x${HEIGHT}+$((X + WIDTH * 2 / 3))+${Y}" \
  -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -format '%[fx:int(mean*w*h)]' info:)
if [ "$yellow" -lt 100 ]; then
  echo "the installed game shows no silhouette of its default puzzle ($yellow yellow pixels)" >&2
  exit 1
fi

kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
  echo "the installed game did not end on SIGTERM" >&2
  exit 1
fi
game=""
echo "installed copy started from $prefix"
