#!/bin/sh
# Writes the fontconfig configuration that every test, screenshot and
# benchmark draws its text with, and prints its path (for FONTCONFIG_FILE):
#
#   scripts/test-fontconfig.sh DIR     # writes DIR/fonts.conf, DIR/fonts/, DIR/cache/
#
# The fonts are exactly the font files of the Debian packages the tests
# install (fonts-liberation, fonts-dejavu-core), linked into DIR/fonts. No
# other directory is named, so
# fonts the host has besides them (fonts-liberation2, fonts-dejavu-extra,
# which shares DejaVu's directory, Cantarell, ...) are not seen, by Qt or by
# wine. Nothing of the host's configuration is read (no conf.d, no user
# file): the rendering settings (antialiasing, slight hinting, no subpixel
# order, the default LCD filter) and the generic families are fixed here, as
# Debian's defaults have them. The program itself keeps the user's fonts:
# only what the tests start gets FONTCONFIG_FILE.
#
# Plain sh and dpkg-query only, so that the package's own test can run it in a
# bare Debian root. Exits non-zero when a package or a font is missing.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
mkdir -p "$1"
dir=$(cd "$1" && pwd)

# The packages whose fonts are used; lib.sh installs them for the tests.
packages="fonts-liberation fonts-dejavu-core"
rm -rf "$dir/fonts"
mkdir -p "$dir/fonts" "$dir/cache"
for package in $packages; do
  files=$(dpkg-query -L "$package" 2>/dev/null | grep -E '^/usr/share/fonts/.*\.(ttf|otf)$') ||
    { echo "$0: the package $package is not installed" >&2; exit 1; }
  mkdir "$dir/fonts/$package"
  for file in $files; do
    ln -s "$file" "$dir/fonts/$package/$(basename "$file")"
  done
done
# Wine's own folder of fonts (/usr/share/wine/fonts, which fonts-wine fills)
# is not given to fontconfig either: Qt sees the same fonts on a machine with
# wine and on one without, and Debian's wine 8 draws with what fontconfig
# gives it (a new prefix lists none of fonts-wine's faces).

cat >"$dir/fonts.conf.new" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Written by scripts/test-fontconfig.sh: the tests' fonts, nothing of the host's. -->
<fontconfig>
  <dir>$dir/fonts</dir>
  <cachedir>$dir/cache</cachedir>

  <!-- Rendering: greyscale antialiasing, slight hinting, no subpixel order. -->
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>

  <!-- The faces Windows programs name, by their metric-compatible ones. -->
  <alias binding="same"><family>Arial</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Helvetica</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Times New Roman</family><accept><family>Liberation Serif</family></accept></alias>
  <alias binding="same"><family>Courier New</family><accept><family>Liberation Mono</family></accept></alias>

  <!-- A family that is none of the generic ones falls back to sans-serif. -->
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias><family>Sans Serif</family><prefer><family>sans-serif</family></prefer></alias>
  <alias><family>sans</family><prefer><family>sans-serif</family></prefer></alias>
  <alias><family>mono</family><prefer><family>monospace</family></prefer></alias>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
</fontconfig>
EOF
mv "$dir/fonts.conf.new" "$dir/fonts.conf"
echo "$dir/fonts.conf"
