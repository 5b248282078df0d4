#!/usr/bin/env bash
# Renders the icon drawing (involute.svg) and the OK button's check-mark glyph
# (check.svg) to the PNG files committed beside them, so that building
# needs no SVG renderer. Run by hand after changing a drawing; needs
# rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert >/dev/null ||
  { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }

for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$here/involute.svg" -o "$here/involute-$size.png"
done
for size in 16 32; do
  rsvg-convert -w "$size" -h "$size" "$here/check.svg" -o "$here/check-$size.png"
done
