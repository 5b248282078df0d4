#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts in place the program, its desktop
# entry, the hicolor icons and the metainfo, and AppStream accepts the tree;
# the installed program, started without a display, says so in one line.
# Usage: install_tree.sh BUILD_DIR SCRATCH_DIR APPSTREAM_ID
set -uo pipefail
build=$1 root=$2 id=$3
rm -rf "$root"; mkdir -p "$root"
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1 ||
  { echo "FAIL: cmake --install"; cat "$root/install.log"; exit 1; }

fail=0
expect=(
  bin/involute
  share/applications/involute.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/involute.svg
  share/man/man1/involute.1.gz
  share/doc/involute/copyright
  share/doc/involute/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expect+=("share/icons/hicolor/${size}x${size}/apps/involute.png")
done
for f in "${expect[@]}"; do
  [ -e "$prefix/$f" ] || { echo "FAIL: missing $f"; fail=1; }
done
[ -x "$prefix/bin/involute" ] || { echo "FAIL: bin/involute is not executable"; fail=1; }

# Each PNG has the pixel size of the folder it is installed in.
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/involute.png
  [ -e "$png" ] || continue
  got=$(file -b "$png")
  grep -q "PNG image data, $size x $size," <<<"$got" || { echo "FAIL: $png is $got"; fail=1; }
done

# AppStream checks the tree as a whole: metainfo, desktop entry, icon.
out=$(appstreamcli validate-tree --no-net --no-color "$root" 2>&1); rc=$?
if [ $rc -ne 0 ] || grep -qE '^[EWI]:' <<<"$out"; then
  echo "FAIL: appstreamcli validate-tree (exit $rc):"; echo "$out"; fail=1
fi

# Without a display: one line of what is missing, exit status 1.
bash "$(dirname "$0")/../../tests/app/no_display.sh" "$prefix/bin/involute" || fail=1

[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
