#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators with no
# error, no warning and no hint: any output but the success line fails.
# Usage: validate_metadata.sh PACKAGING_SOURCE_DIR APPSTREAM_ID
set -uo pipefail
src=$1 id=$2
fail=0
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian: desktop-file-utils, appstream)"; exit 1; }
done

out=$(desktop-file-validate "$src/involute.desktop" 2>&1); rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then
  echo "FAIL: desktop-file-validate (exit $rc):"; echo "$out"; fail=1
fi

# --pedantic as well: the strictest level reports nothing either.
out=$(appstreamcli validate --no-net --pedantic --no-color "$src/$id.metainfo.xml" 2>&1); rc=$?
if [ $rc -ne 0 ] || grep -qvE '^([^ ]+ )?Validation was successful\.$|^$' <<<"$out"; then
  echo "FAIL: appstreamcli validate (exit $rc):"; echo "$out"; fail=1
fi

# The id names the file, and the entry launched is the desktop file shipped.
grep -q "<id>$id</id>" "$src/$id.metainfo.xml" || { echo "FAIL: <id> is not $id"; fail=1; }
grep -q '<launchable type="desktop-id">involute.desktop</launchable>' "$src/$id.metainfo.xml" ||
  { echo "FAIL: launchable is not involute.desktop"; fail=1; }
grep -q '<screenshot' "$src/$id.metainfo.xml" && { echo "FAIL: a screenshot address is named"; fail=1; }

[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
