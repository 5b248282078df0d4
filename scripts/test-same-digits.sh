#!/usr/bin/env bash
# The same digits on every system: runs tests/computation/same_digits_dump,
# built for Linux (x86-64, the x87 unit), Windows (MinGW, under wine) and
# arm64 (SoftExtended, under qemu-user), and compares what the three compute
# for the same seeded inputs, bit for bit. Exits non-zero on any difference.
#
#   scripts/test-same-digits.sh       # after ./test's builds (or the scripts below)
#
# The three build directories, already configured: HOST_BUILD (default
# build/release, the preset release), WINDOWS_BUILD (build/windows,
# scripts/test-windows.sh) and ARM64_BUILD (build/arm64, scripts/test-arm64.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

host=$(cd "${HOST_BUILD:-build/release}" && pwd)
windows=$(cd "${WINDOWS_BUILD:-build/windows}" && pwd)
arm64=$(cd "${ARM64_BUILD:-build/arm64}" && pwd)
work=$host/same-digits
mkdir -p "$work"
for build in "$host" "$windows" "$arm64"; do
  cmake --build "$build" -j "$(build_jobs)" --target same_digits_dump >/dev/null
done

"$host/tests/computation/same_digits_dump" "$work/linux.txt"
timeout 300 qemu-aarch64 -L /usr/aarch64-linux-gnu \
  "$arm64/tests/computation/same_digits_dump" "$work/arm64.txt"
# wine in the Windows stage's prefix, its server ended when this script ends.
export WINEPREFIX="$windows/wineprefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY  # a console program: no window, whatever display the caller has
trap 'timeout 20 /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true' EXIT
(cd "$work" && timeout 300 /usr/lib/wine/wine64 "$windows/tests/computation/same_digits_dump.exe" \
  windows.txt </dev/null >/dev/null 2>"$work/wine.log") ||
  { cat "$work/wine.log" >&2; echo "same_digits_dump failed under wine" >&2; exit 1; }

# Per function: inputs compared, and results that differ from Linux's.
failed=0
for other in windows arm64; do
  report=$(awk '
    NR == FNR { line[FNR] = $0; next }
    { name[$1] = 1; count[$1]++; if (line[FNR] != $0) { differ[$1]++; if (!(($1) in first)) first[$1] = FNR } }
    END {
      if (NR - FNR != FNR) print "MISMATCHED LENGTHS"
      for (f in name) printf "%s %d %d %s\n", f, count[f], differ[f] + 0, (f in first) ? first[f] : "-"
    }' "$work/linux.txt" "$work/$other.txt" | sort)
  while read -r function inputs differ first; do
    if [ "$function" = MISMATCHED ]; then
      echo "$other: the dump has another number of lines than Linux's" >&2
      failed=1
      continue
    fi
    echo "same digits, Linux and $other: $function on $inputs inputs, $differ differences"
    if [ "$differ" != 0 ]; then
      echo "  first at line $first:" >&2
      sed -n "${first}p" "$work/linux.txt" | sed 's/^/  linux: /' >&2
      sed -n "${first}p" "$work/$other.txt" | sed "s/^/  $other: /" >&2
      failed=1
    fi
  done <<<"$report"
done
exit $failed
