#!/usr/bin/env bash
# Prints the time, in seconds since 1970, that a build of this source tree
# gives every time stamp it records (SOURCE_DATE_EPOCH): the last commit's
# time, or, outside a git checkout (a source package), the date of the top
# entry of debian/changelog. Two builds of one commit thus record the same
# times, whenever and wherever they run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null) && [ -n "$epoch" ]; then
  echo "$epoch"
else
  dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp
fi
