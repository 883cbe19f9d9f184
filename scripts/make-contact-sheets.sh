#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the default puzzle's figures as contact sheets, one per series, into docs/:
# docs/figures-01-simple-shapes.png and so on. Each silhouette is drawn by
# `quadrel-figures render` exactly as the game shows it and labelled with its number in
# the default puzzle (as the status bar counts) and its name. The list of series in
# README.md, between its "series table" marks, is written again from the same texts.
#
# Usage: bash scripts/make-contact-sheets.sh [BUILD_DIR]   (default: ./build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
tool="$build/bin/quadrel-figures"
montage=/usr/bin/montage
convert=/usr/bin/convert
columns=8

if [ ! -x "$tool" ]; then
  cmake --build "$build" --target quadrel-figures
fi
if [ ! -x "$montage" ]; then
  echo "make-contact-sheets: ImageMagick's montage is missing (scripts/install-deps.sh)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/docs"

number=0
table="| Series | Figures | Difficulty | Contact sheet |"$'\n'"|---|---|---|---|"
for text in "$root"/figures/*.figures; do
  series=$(basename "$text" .figures)
  "$tool" build "$work/$series.dat" "$text"
  tiles=()
  index=0
  while IFS= read -r name; do
    index=$((index + 1))
    number=$((number + 1))
    "$tool" render "$work/$series.dat" "$work/$series-$index.png" --figure "$index"
    # The label goes under its own silhouette, so the sheet keeps every one of them.
    "$convert" "$work/$series-$index.png" -background white -fill black -pointsize 12 \
      label:"$number ${name//%/%%}" -gravity center -append "$work/$series-$index-labelled.png"
    tiles+=("$work/$series-$index-labelled.png")
  done < <(sed -n 's/^figure[[:space:]]\{1,\}//p' "$text")
  "$montage" -background white -geometry +10+10 -tile "${columns}x" "${tiles[@]}" \
    "$root/docs/figures-$series.png"
  echo "docs/figures-$series.png: $index figures"
  name=$(sed -n 's/^series[[:space:]]\{1,\}//p' "$text" | head -n 1)
  difficulty=$(sed -n 's/^[[:space:]]*difficulty[[:space:]]\{1,\}//p' "$text" | sort -n |
    sed -n '1h;${H;x;s/\n/ to /;p}')
  table+=$'\n'"| $name | $index | $difficulty | [figures-$series.png](docs/figures-$series.png) |"
done
table+=$'\n'"| All | $number | | |"
echo "$number figures in all"

# The README's list of series, between its marks, from the texts just drawn.
readme="$root/README.md"
begin='<!-- series table: written by scripts/make-contact-sheets.sh -->'
end='<!-- end of series table -->'
if ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; then
  echo "make-contact-sheets: README.md has no series table marks" >&2
  exit 1
fi
TABLE="$table" awk -v begin="$begin" -v end="$end" '
  $0 == begin { print; print ENVIRON["TABLE"]; skip = 1; next }
  $0 == end { skip = 0 }
  !skip { print }' "$readme" > "$work/README.md"
cp "$work/README.md" "$readme"
echo "README.md: the list of series written again"
