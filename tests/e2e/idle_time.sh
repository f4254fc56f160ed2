#!/usr/bin/env bash
# The native host reads a real idle time from an X server: it grows while nobody touches the
# mouse, falls when the pointer moves, and grows again.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib/probe.sh"
probe_prepare idle

# Runs inside the session: an X11 session, whatever the calling desktop is.
inner() {
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11
  # True when $1 < $2 (decimal seconds).
  less() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

  xdotool mousemove --sync 100 100
  sleep 2
  local before after later
  before=$("$probe")
  echo "idle after 2 s without input: $before"
  less 1.5 "$before" || { echo "FAIL: idle time did not grow ($before)"; return 1; }

  xdotool mousemove --sync 400 300
  after=$("$probe")
  echo "idle right after a mouse move: $after"
  less "$after" "$before" || { echo "FAIL: idle time did not fall ($before -> $after)"; return 1; }
  less "$after" 1.0 || { echo "FAIL: idle time after input is $after"; return 1; }

  # One process, one display connection: readings 1 s apart keep growing.
  mapfile -t readings < <("$probe" 3 1000)
  echo "three readings 1 s apart: ${readings[*]}"
  less "${readings[0]}" "${readings[1]}" && less "${readings[1]}" "${readings[2]}" \
    || { echo "FAIL: idle time did not grow again"; return 1; }
  less 1.5 "${readings[2]}" || { echo "FAIL: idle time grew too little (${readings[2]})"; return 1; }
  echo "PASS: the X server's idle time grows, falls on input and grows again"
}
export -f inner

session_run inner
