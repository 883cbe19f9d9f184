#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and packs it as a Debian package in ./build (quadrel_<version>_<arch>.deb).
# Install it with: sudo apt install ./build/quadrel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
cpack -G DEB
ls -1 "$PWD"/quadrel_*.deb
