#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through ctest: the unit, widget and
# end-to-end tests of ./build, the same unit and widget tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (./build-asan), and a short run of every fuzz target (./build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADREL_SANITIZE=ON \
    -DQUADREL_BUILD_BENCHMARKS=OFF -DQUADREL_WARNINGS_AS_ERRORS=ON >/dev/null
fi
cmake --build build-asan
bash scripts/fuzz.sh build

cmake build -DQUADREL_SANITIZER_BUILD_DIR="$(pwd)/build-asan" -DQUADREL_RUN_FUZZ=ON >/dev/null
cd build
# No test gets a second try: one that fails once is a fault until its cause is found.
exec ctest --output-on-failure --timeout 900 -j "$(nproc)"
