# Shared by ./run and ./test: install what is missing, and nothing else.
# Sourced, not run.

# Debian packages each command needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev dpkg-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev libclang-common-14-dev
  locales xvfb xauth openbox x11-utils
  desktop-file-utils appstream lintian file devscripts debhelper build-essential git
)
# The static checks (scripts/test-tidy.sh).
TIDY_PACKAGES=(clang-tidy-14)
# The fuzz targets (scripts/test-fuzz.sh): libFuzzer comes with clang's runtime.
FUZZ_PACKAGES=(cmake ninja-build clang libclang-rt-14-dev libmpfr-dev)
# Start-up timing under Xvfb (bench/startup/measure.sh) and the screenshots
# (scripts/screenshots.sh): X client libraries for the timer (DAMAGE), a session
# bus daemon for the runs with a bus, GNU time for the
# peak memory, xdotool for real input, imagemagick to capture windows.
BENCH_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xauth libx11-dev libxdamage-dev dbus-daemon time x11-utils xdotool imagemagick)
# The Windows cross build and its tests under wine (scripts/test-windows.sh):
# MinGW-w64 with POSIX threads, wine, GoogleTest's source to build for it and
# icoutils for the window's .ico resources;
# NSIS for the installer (scripts/build-windows.sh), and a display and real X
# input for the installer's test (packaging/windows/test-installer.sh).
# The fonts the windows are drawn with under wine (scripts/test-fontconfig.sh).
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 googletest locales
  icoutils nsis xvfb xauth xdotool fonts-liberation fonts-dejavu-core)
# The arm64 cross build and its tests under qemu-user (scripts/test-arm64.sh):
# the cross compiler, qemu, GoogleTest's source to build for the target, and
# the target's MPFR and Google Benchmark from Debian's arm64 archive
# (multiarch: ensure_architecture arm64 first).
ARM64_PACKAGES=(cmake ninja-build g++-aarch64-linux-gnu qemu-user googletest
  libmpfr-dev:arm64 libbenchmark-dev:arm64)

# ensure_architecture ARCH: lets dpkg install ARCH's packages beside the
# host's (multiarch); the next apt-get update reads ARCH's package lists.
ensure_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$1" && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "dpkg does not take $1 packages; run this as root, or run dpkg --add-architecture $1." >&2
    return 1
  fi
  dpkg --add-architecture "$1"
  apt-get update -qq
}

# ensure_packages PKG...: installs the packages that are not installed yet;
# runs apt-get update first, once, only when something is missing.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}; run this as root, or install them with apt-get." >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# ensure_locales NAME...: generates the glibc locales (ru_RU.UTF-8 ...) the tests use.
ensure_locales() {
  local need=0 l norm
  for l in "$@"; do
    norm=$(echo "$l" | sed 's/UTF-8/utf8/')
    locale -a 2>/dev/null | grep -qx "$norm" || need=1
  done
  [ $need -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing locales: $*; run this as root, or generate them with locale-gen." >&2
    return 1
  fi
  for l in "$@"; do
    grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null ||
      { sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen; grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" >>/etc/locale.gen; }
  done
  locale-gen >/dev/null
}

# build_jobs: how many jobs a build or a test run starts: INVOLUTE_JOBS when
# set (./test gives each of the stages it runs side by side its share), else
# one per core.
build_jobs() { echo "${INVOLUTE_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# use_test_fonts DIR: writes the tests' own fontconfig configuration into DIR
# (scripts/test-fontconfig.sh: the project's fonts and rendering settings,
# nothing of the host's) and exports FONTCONFIG_FILE naming it, for every
# program the caller starts, wine included.
use_test_fonts() {
  FONTCONFIG_FILE=$("$(dirname "${BASH_SOURCE[0]}")/test-fontconfig.sh" "$1") || return 1
  export FONTCONFIG_FILE
}

# wine_prefix PREFIX FONTS_DIR: exports WINEPREFIX=PREFIX (64-bit), WINEDEBUG
# (-all), WINEDLLOVERRIDES (no offer to install Mono or Gecko, unless the
# caller chose) and FONTCONFIG_FILE (the tests' fonts, use_test_fonts
# FONTS_DIR), and makes the prefix unless it was made with these very fonts,
# wine's own included, and settings (PREFIX/involute-prefix.stamp): wine
# keeps what it learnt of the fonts in the prefix's registry, so a prefix made
# with others is made anew, from the start with the tests' fonts. In the
# prefix wine's crash debugger is off (AeDebug's Debugger empty, as wine
# starts winedbg when the value is missing; Auto on, as wine asks in a
# message box first when it is off): a process that crashes ends at once,
# with the exception's code as its status (5 for an access violation) and
# wine's "Unhandled ... at address ..." line on its standard error, instead
# of a winedbg that, with a display, waits for a click on its dialog. A
# prefix made anew ends the wine server of the old one first; the caller ends
# the server when done.
wine_prefix() {
  local prefix=$1 fonts=$2 stamp wine=/usr/lib/wine/wine64 key
  use_test_fonts "$fonts" || return 1
  export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES-mscoree,mshtml=}
  stamp="crash debugger off; fonts: $( (cat "$FONTCONFIG_FILE"; find "$fonts/fonts" -type l -printf '%p %l\n'
    find /usr/share/wine/fonts -type f -printf '%p %s\n' 2>/dev/null) | sort | sha256sum)"
  if [ -f "$prefix/system.reg" ] && [ "$(cat "$prefix/involute-prefix.stamp" 2>/dev/null)" = "$stamp" ]; then
    return 0
  fi
  timeout 20 /usr/lib/wine/wineserver -k </dev/null >/dev/null 2>&1 || true
  rm -rf "$prefix"
  timeout 180 "$wine" wineboot -i </dev/null >/dev/null 2>&1 ||
    { echo "wineboot failed or timed out for $prefix" >&2; return 1; }
  for key in 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
             'HKLM\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug'; do
    timeout 60 "$wine" reg add "$key" /v Debugger /d "" /f </dev/null >/dev/null 2>&1 &&
      timeout 60 "$wine" reg add "$key" /v Auto /d 1 /f </dev/null >/dev/null 2>&1 ||
      { echo "could not turn wine's crash debugger off in $prefix" >&2; return 1; }
  done
  echo "$stamp" >"$prefix/involute-prefix.stamp"
}

# usage SCRIPT: prints SCRIPT's opening comment (after the "#!" line, up to
# the first line that is not a comment) to stderr, without the "# ".
# screenshot_options SCRIPT DEFAULT_BUILD ARG...: the options both screenshot
# scripts take, -B BUILD_DIR (default DEFAULT_BUILD), -x INVOLUTE (a program to
# photograph instead of building one) and -o OUT_DIR (default
# docs/screenshots), into build, involute and out. A wrong option prints
# SCRIPT's usage and exits 2.
screenshot_options() {
  local script=$1 opt OPTIND=1
  build=$2 involute="" out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/docs/screenshots"
  shift 2
  while getopts "B:x:o:" opt; do
    case $opt in
      B) build=$OPTARG ;;
      x) involute=$OPTARG ;;
      o) out=$OPTARG ;;
      *) usage "$script"; exit 2 ;;
    esac
  done
}

usage() { awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$1" >&2; }

# start_xvfb WORK [XVFB_OPTION...]: starts an Xvfb of its own on a free display
# (1280x1024x24, or XVFB_SCREEN's size), its log in WORK, exports DISPLAY and sets xvfb_pid; the
# caller ends xvfb_pid. -displayfd: Xvfb writes its display's number, through
# a FIFO, once it accepts connections; if it fails, the FIFO just closes.
# -noreset: the server keeps its state when its last client disconnects.
start_xvfb() {
  local work=$1 display=""
  shift
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -noreset -nolisten tcp "$@" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r display <"$work/display" || true
  [ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; return 1; }
  export DISPLAY=":$display"
}
