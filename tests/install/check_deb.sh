#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the built game as a Debian package, unpacks it into a temporary root (dpkg -x) and
# checks what it holds: the program, its data, translations, launcher, AppStream file and icons
# under /usr, the libraries and the sound font it depends on, and that the unpacked program
# finds its data.
# Usage: check_deb.sh BUILD_DIR SOURCE_DIR APP_ID PROBE
set -euo pipefail
build=$1 source=$2 app_id=$3 probe=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; exit 1; }
packages=("$work"/out/quadrel_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -s "${packages[0]}" ] || { echo "cpack made no single package: ${packages[*]}" >&2; exit 1; }
package=${packages[0]}
root=$work/root
dpkg -x "$package" "$root"

failures=0
fail() { echo "$*" >&2; failures=$((failures + 1)); }
expect() { [ -s "$root/$1" ] || fail "missing from the package: /$1"; }

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = quadrel ] || fail "package name is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture is '$(field Architecture)'"
depends=$(field Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 libsdl2-mixer timgm6mb-soundfont qt6-qpa-plugins libc6; do
  [[ ",$depends" == *[,\ ]"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done

# Everything lies under /usr, nothing under /usr/local or elsewhere.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ ! -e "$root/usr/local" ] || fail "files under /usr/local"

expect usr/bin/quadrel
[ -x "$root/usr/bin/quadrel" ] || fail "/usr/bin/quadrel is not executable"
data=usr/share/quadrel
for file in "$source"/data/*.wav "$source"/data/*.mid "$source"/data/*.html "$source"/data/*.bmp \
            "$source"/data/skins/*.bmp; do
  expect "$data/${file#"$source"/data/}"
done
expect "$data/quadrel.dat"
expect "$data/quadrel.bmp"
languages=0
for ts in "$source"/translations/quadrel_*.ts; do
  expect "$data/translations/$(basename "$ts" .ts).qm"
  languages=$((languages + 1))
done
[ "$languages" -ge 12 ] || fail "only $languages translations in the source"
for language in de fr es; do
  expect "$data/quadrel.$language.html"
done
grep -q '^Comment\[de\]=' "$root/usr/share/applications/$app_id.desktop" 2>/dev/null || fail "the launcher is not translated"
expect "usr/share/applications/$app_id.desktop"
expect "usr/share/metainfo/$app_id.metainfo.xml"
expect "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 16 32 48 64 128 256; do
  expect "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
expect usr/share/doc/quadrel/copyright
grep -q "GNU GENERAL PUBLIC LICENSE" "$root/usr/share/doc/quadrel/copyright" 2>/dev/null || fail "copyright is not the GPL"

# The unpacked program looks for its data beside it under /usr/share.
cp "$probe" "$root/usr/bin/"
probed=$("$root/usr/bin/$(basename "$probe")")
found=$(sed -n 1p <<<"$probed")
[ "$found" = "$root/$data/" ] || fail "unpacked program looks for its data in '$found', not '$root/$data/'"
[ "$(sed -n 2p <<<"$probed")" = channel ] || fail "unpacked program cannot load its channel to later starts"

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) with $(basename "$package")" >&2
  exit 1
fi
echo "$(basename "$package"): $(cd "$root" && find . -type f | wc -l) files, Depends: $depends"
