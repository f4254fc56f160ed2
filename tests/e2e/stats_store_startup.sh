#!/usr/bin/env bash
# Start-up errors of the stats store reach the user: a damaged box and a second Kibu each stop
# start-up with a readable line on stderr and a non-zero exit. Runs without a desktop session.
set -uo pipefail

home=$(mktemp -d)
first=
cleanup() {
    [ -n "$first" ] && kill "$first" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/Documents" && mkdir -m 700 "$home/run"

session=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen "$KIBU_BINARY")
fail() { echo "FAIL: $*"; exit 1; }

# A box whose first frame is complete but fails its checksum.
damaged="$home/Documents/break_sessions.cask"
printf '\x14\x00\x00\x00\x00\x00\x00\x00\x00\x04\x02\x00\x00\x00{}\x00\x00\x00\x00' > "$damaged"
cp "$damaged" "$home/original"
err=$(timeout 20 "${session[@]}" 2>&1 >/dev/null)
code=$?
[ "$code" -ne 0 ] || fail "a damaged box must stop start-up"
grep -qF "Kibu could not start: The stats file $damaged is damaged at its start" <<<"$err" \
    || fail "unexpected message: $err"
grep -qF "Kibu has not changed the file" <<<"$err" || fail "unexpected message: $err"
cmp -s "$damaged" "$home/original" || fail "the damaged file was changed"

# Moved away, Kibu starts with an empty history; a second Kibu is turned away.
mv "$damaged" "$home/kept.cask"
"${session[@]}" 2>/dev/null &
first=$!
for _ in $(seq 100); do
    [ -e "$home/Documents/water_entries.cask" ] && break
    kill -0 "$first" 2>/dev/null || fail "Kibu did not start after the file was moved away"
    sleep 0.1
done
[ -e "$home/Documents/water_entries.cask" ] || fail "the boxes were not opened"
# A launch in the same session hands over to the running Kibu; one from another session (its
# own runtime folder) reaches the boxes and finds them locked.
mkdir -m 700 "$home/run2"
other=("${session[@]/#XDG_RUNTIME_DIR=*/XDG_RUNTIME_DIR=$home/run2}")
err=$(timeout 20 "${other[@]}" 2>&1 >/dev/null)
code=$?
[ "$code" -ne 0 ] || fail "a second Kibu must not start"
grep -qF "Kibu could not start: Kibu is already running" <<<"$err" || fail "unexpected message: $err"
kill -0 "$first" 2>/dev/null || fail "the first Kibu must keep running"
echo "ok"
