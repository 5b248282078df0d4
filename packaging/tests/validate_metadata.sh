#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators with no
# error, no warning and no hint: any output but the success line fails. The
# releases the metainfo lists are the changelog's entries, version for version
# and date for date, the newest being the project's version.
# Usage: validate_metadata.sh PROJECT_SOURCE_DIR APPSTREAM_ID VERSION
set -uo pipefail
root=$1 id=$2 version=$3
src=$root/packaging
fail=0
for tool in desktop-file-validate appstreamcli dpkg-parsechangelog; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian: desktop-file-utils, appstream, dpkg-dev)"; exit 1; }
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

# "VERSION DATE" a line, newest first, from each side; the changelog's dates
# in UTC, as AppStream's are.
changelog=$(dpkg-parsechangelog -l "$root/debian/changelog" --all --format rfc822 |
  awk '/^Version:/ {v = $2} /^Timestamp:/ {print v, $2}' |
  while read -r v t; do echo "$v $(date -u -d "@$t" +%F)"; done)
releases=$(grep -o '<release [^>]*>' "$src/$id.metainfo.xml" |
  sed -E 's/.*version="([^"]+)".*date="([^"]+)".*/\1 \2/')
if [ "$changelog" != "$releases" ]; then
  echo "FAIL: the metainfo's releases are not the changelog's entries (< changelog, > metainfo):"
  diff <(echo "$changelog") <(echo "$releases"); fail=1
fi
newest=$(head -1 <<<"$changelog" | cut -d' ' -f1)
[ "$newest" = "$version" ] ||
  { echo "FAIL: the changelog's newest entry is $newest, the project's version $version"; fail=1; }

[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
