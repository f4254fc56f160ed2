#!/usr/bin/env bash
# The real binary at start-up, without a desktop: a second launch hands over and exits 0, an
# unusable preferences location stops start-up with a clear message, a damaged preferences
# file is moved aside and Kibu starts anyway.
set -euo pipefail
: "${KIBU_BINARY:?}"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A fresh home, config and runtime folder for each case.
new_home() {
  local home=$work/$1
  mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/runtime \
    XDG_DOCUMENTS_DIR=$home/Documents QT_QPA_PLATFORM=offscreen
}

wait_for() { # wait_for SECONDS CONDITION...
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do ((SECONDS < deadline)) || return 1; sleep 0.1; done
}

# 1. Second launch.
new_home single
"$KIBU_BINARY" 2>"$work/first.err" &
pids+=($!)
first=$!
wait_for 20 test -S "$XDG_RUNTIME_DIR/kibu.socket" || fail "the first Kibu did not start listening"
start=$SECONDS
timeout 20 "$KIBU_BINARY" 2>"$work/second.err" || fail "second launch exited with $?: $(cat "$work/second.err")"
echo "second launch ended after $((SECONDS - start)) s"
wait_for 10 grep -q "SingleInstance: another launch asked to show the window" "$work/first.err" ||
  fail "the running Kibu was not asked to show itself: $(cat "$work/first.err")"
kill -0 "$first" || fail "the first Kibu ended"
stat -c %a "$XDG_RUNTIME_DIR/kibu.socket" | grep -qE '^[67]00$' || fail "socket reachable by others"

# 1b. A running Kibu that is stopped takes the connection but never answers: the second launch
# says so and fails instead of ending quietly with nothing shown.
kill -STOP "$first"
set +e
timeout 20 "$KIBU_BINARY" 2>"$work/stopped.err"
rc=$?
set -e
kill -CONT "$first"
[[ $rc == 1 ]] || fail "a launch beside a stopped Kibu exited with $rc: $(cat "$work/stopped.err")"
grep -q "^Kibu could not start: Kibu is already running (process $first) but does not answer" \
  "$work/stopped.err" || fail "unclear message: $(cat "$work/stopped.err")"

# 2. Unusable preferences location: a file where the folder should be.
new_home blocked
mkdir -p "$XDG_CONFIG_HOME" && : >"$XDG_CONFIG_HOME/kibu"
set +e
timeout 20 "$KIBU_BINARY" 2>"$work/blocked.err"
rc=$?
set -e
[[ $rc == 1 ]] || fail "expected exit code 1, got $rc"
grep -q "^Kibu could not start: cannot use the preferences file $XDG_CONFIG_HOME/kibu/preferences.json: " \
  "$work/blocked.err" || fail "unclear message: $(cat "$work/blocked.err")"

# 3. A damaged preferences file.
new_home corrupt
mkdir -p "$XDG_CONFIG_HOME/kibu" && printf '{"work_minutes": 2' >"$XDG_CONFIG_HOME/kibu/preferences.json"
"$KIBU_BINARY" 2>"$work/corrupt.err" &
pids+=($!)
wait_for 20 grep -q "PreferencesProvider: could not parse" "$work/corrupt.err" ||
  fail "no log line for the damaged file: $(cat "$work/corrupt.err")"
ls "$XDG_CONFIG_HOME/kibu"/preferences.json.corrupt-* >/dev/null || fail "damaged file not kept"
sleep 1
kill -0 "${pids[-1]}" || fail "Kibu did not keep running after the damaged file"

# 4. A preferences file that never ends (a link to a device) is refused with its name, at once.
new_home endless
mkdir -p "$XDG_CONFIG_HOME/kibu" && ln -s /dev/zero "$XDG_CONFIG_HOME/kibu/preferences.json"
set +e
timeout 20 "$KIBU_BINARY" 2>"$work/endless.err"
rc=$?
set -e
[[ $rc == 1 ]] || fail "expected exit code 1 for an endless preferences file, got $rc"
grep -q "^Kibu could not start: cannot use the preferences file $XDG_CONFIG_HOME/kibu/preferences.json: it is not a regular file" \
  "$work/endless.err" || fail "unclear message: $(cat "$work/endless.err")"
