#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the engine with libFuzzer.
#   scripts/fuzz.sh build                 configure and build the fuzz targets in ./build-fuzz
#   scripts/fuzz.sh run TARGET SECONDS    run one target, starting from its seed corpus
#   scripts/fuzz.sh all SECONDS           build, then run every target for SECONDS each
# New inputs go to a scratch corpus, never into the repository; a crash leaves its input in
# build-fuzz/artifacts/ and makes the run fail.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
targets=(puzzle_fuzz game_file_fuzz bitmap_fuzz figure_text_fuzz progress_fuzz)

corpus_of() {
  case "$1" in
    puzzle_fuzz) echo puzzle ;;
    game_file_fuzz) echo gamefile ;;
    bitmap_fuzz) echo bitmap ;;
    figure_text_fuzz) echo figuretext ;;
    progress_fuzz) echo progress ;;
    *) echo "unknown fuzz target $1" >&2; exit 2 ;;
  esac
}

build() {
  if [ ! -f build-fuzz/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUADREL_FUZZ_ONLY=ON >/dev/null
  fi
  cmake --build build-fuzz
}

run() {
  local target=$1 seconds=$2
  local seeds="$root/fuzz/corpus/$(corpus_of "$target")"
  local scratch
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' RETURN
  mkdir -p "$root/build-fuzz/artifacts"
  "$root/build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$root/build-fuzz/artifacts/$target-" \
    "$scratch" "$seeds" 2>&1 | tail -n 15
  return "${PIPESTATUS[0]}"
}

case "${1:-}" in
  build) build ;;
  run) run "$2" "$3" ;;
  all) build; for target in "${targets[@]}"; do run "$target" "${2:-60}"; done ;;
  *) echo "usage: scripts/fuzz.sh build | run TARGET SECONDS | all SECONDS" >&2; exit 2 ;;
esac
