#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game into a temporary prefix and checks that everything a desktop needs
# is there, and that the installed program finds its data.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR APP_ID PROBE
set -euo pipefail
build=$1 source=$2 app_id=$3 probe=$4

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
expect() {
  if [ ! -s "$prefix/$1" ]; then
    echo "missing from the installation: $1" >&2
    failures=$((failures + 1))
  fi
}

expect bin/quadrel
[ -x "$prefix/bin/quadrel" ] || { echo "bin/quadrel is not executable" >&2; failures=$((failures + 1)); }
data=share/quadrel
for file in "$source"/data/*.dat "$source"/data/*.wav "$source"/data/*.mid "$source"/data/*.html "$source"/data/*.bmp; do
  [ -e "$file" ] && expect "$data/$(basename "$file")"
done
expect "$data/quadrel.dat"
expect "$data/quadrel.html"
expect "$data/quadrel.names"
expect "$data/quadrel.bmp"
skins=0
for file in "$source"/data/skins/*.bmp; do
  expect "$data/skins/$(basename "$file")"
  skins=$((skins + 1))
done
[ "$skins" -ge 3 ] || { echo "only $skins skins in the source" >&2; failures=$((failures + 1)); }

for ts in "$source"/translations/quadrel_*.ts; do
  expect "$data/translations/$(basename "$ts" .ts).qm"
done

expect "share/applications/$app_id.desktop"
expect "share/metainfo/$app_id.metainfo.xml"
expect "share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 16 22 24 32 48 64 128 256; do
  png="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  expect "$png"
  if [ -s "$prefix/$png" ]; then
    actual=$(/usr/bin/identify -format '%wx%h' "$prefix/$png")
    [ "$actual" = "${size}x${size}" ] || { echo "$png is $actual" >&2; failures=$((failures + 1)); }
  fi
done

# The launcher names the installed program and icon.
grep -qx "Exec=quadrel" "$prefix/share/applications/$app_id.desktop" || { echo "launcher does not start quadrel" >&2; failures=$((failures + 1)); }
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || { echo "launcher names another icon" >&2; failures=$((failures + 1)); }

# An installed copy finds its data under the prefix.
cp "$probe" "$prefix/bin/"
probed=$("$prefix/bin/$(basename "$probe")")
found=$(sed -n 1p <<<"$probed")
if [ "$found" != "$prefix/$data/" ]; then
  echo "installed program looks for its data in '$found', not in '$prefix/$data/'" >&2
  failures=$((failures + 1))
fi
# The channel to later starts is a module the installed program loads from its library folder.
if [ "$(sed -n 2p <<<"$probed")" != channel ]; then
  echo "installed program cannot load its channel to later starts" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) with the installation" >&2
  exit 1
fi
echo "installation complete: $(cd "$prefix" && find . -type f | wc -l) files"
