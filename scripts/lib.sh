# Shared by ./run and ./test: install what is missing, and nothing else.
# Sourced, not run.

# Debian packages each command needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev dpkg-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev libboost-dev libclang-common-14-dev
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
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 googletest locales
  icoutils nsis xvfb xauth xdotool)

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

# build_jobs: how many jobs a build or a test run starts, one per core.
build_jobs() { nproc 2>/dev/null || echo 2; }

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
# (1280x1024x24), its log in WORK, exports DISPLAY and sets xvfb_pid; the
# caller ends xvfb_pid. -displayfd: Xvfb writes its display's number, through
# a FIFO, once it accepts connections; if it fails, the FIFO just closes.
# -noreset: the server keeps its state when its last client disconnects.
start_xvfb() {
  local work=$1 display=""
  shift
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -noreset -nolisten tcp "$@" -screen 0 1280x1024x24 \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r display <"$work/display" || true
  [ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; return 1; }
  export DISPLAY=":$display"
}
