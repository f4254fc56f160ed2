#!/usr/bin/env bash
# Kibu driven from the command line and D-Bus while it runs in a desktop session: status in its
# three forms, start, pause, resume, step-away and back change the timer; dnd on shows in the
# tray menu and the preferences; a snooze that hard mode forbids exits 4 and the break goes on;
# gdbus calls a method and introspects the object; a follower hears a change within 2 s and at
# most twice a minute while counting; after Quit every command says Kibu is not running.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
e2e_prepare command_line '{"onboarding_done": true, "break_mode": "hard", "break_minutes": 2, "pause_when_away": false}'

inner() {
  kibu_start
  local out err code prefs="$HOME/.config/kibu/preferences.json" follow="$KIBU_E2E_SHOTS/follow.txt"
  # kibu ARGS: runs the command line, leaving its stdout, stderr and exit code in out, err, code.
  kibu() {
    set +e
    out=$("$KIBU_BINARY" "$@" 2>"$KIBU_E2E_SHOTS/stderr.txt")
    code=$?
    set -e
    err=$(cat "$KIBU_E2E_SHOTS/stderr.txt")
  }
  field() { python3 -c 'import json, sys; v = json.loads(sys.argv[1])[sys.argv[2]]; print(json.dumps(v) if not isinstance(v, str) else v)' "$out" "$1"; }
  state_is() { kibu status --json && [[ $code == 0 && $(field state) == "$1" ]]; }
  expect_state() { # $1: command words; $2: the state after
    kibu $1
    [[ $code == 0 ]] || fail "kibu $1 exited $code: $err" || return 1
    state_is "$2" || fail "after kibu $1 the state is $out (exit $code), not $2" || return 1
    echo "kibu $1: $2"
  }
  lines() { wc -l <"$follow"; }

  waitfor 30 has_icon || fail "no kibu icon in the tray" || return 1
  waitfor 10 state_is not_started || fail "kibu status --json said $out (exit $code, $err)" || return 1
  echo "status --json: $out"
  kibu status
  [[ $code == 0 && $out == "Not started" ]] || fail "kibu status said '$out' (exit $code)" || return 1

  expect_state start working || return 1
  local left
  left=$(field seconds_left)
  ((left >= 1 && left <= 3000)) || fail "seconds_left $left is not within the work period" || return 1
  echo "seconds_left $left"
  expect_state pause paused || return 1
  kibu pause
  [[ $code == 4 ]] || fail "a second pause exited $code" || return 1
  expect_state resume working || return 1
  expect_state "step-away 10" stepped_away || return 1
  kibu status
  [[ $out == "Stepped away until "* ]] || fail "kibu status said '$out' while stepped away" || return 1
  expect_state back working || return 1

  kibu dnd on
  [[ $code == 0 ]] || fail "kibu dnd on exited $code: $err" || return 1
  saved() { python3 -c 'import json, sys; sys.exit(0 if json.load(open(sys.argv[1])).get("do_not_disturb") is True else 1)' "$prefs"; }
  waitfor 5 saved || fail "do_not_disturb is not saved: $(cat "$prefs")" || return 1
  # Working: Stop, Pause, Take a break now, Step away, then Do Not Disturb.
  tray_click 3
  sleep 0.7
  local line
  line=$(atspi focus --keys "Down Down Down Down Down") || fail "no tray menu entry took the focus" || return 1
  xdotool key Escape
  [[ $line == *'check box "Do Not Disturb" {checked '* ]] ||
    fail "the tray menu does not read Do Not Disturb as on: $line" || return 1
  echo "tray menu: $line"
  kibu dnd off

  # A follower: a line at once, and one within 2 s of each change.
  "$KIBU_BINARY" status --follow >"$follow" 2>&1 &
  local follower=$!
  has_lines() { (($(lines) >= $1)); }
  waitfor 2 has_lines 1 || fail "the follower printed nothing at once" || return 1
  "$KIBU_BINARY" break
  waitfor 2 has_lines 2 || fail "the follower did not print the break within 2 s: $(cat "$follow")" || return 1
  tail -n1 "$follow" | grep -q '"state":"on_break"' || fail "the follower's line is $(tail -n1 "$follow")" || return 1
  echo "follower: $(tail -n1 "$follow")"
  local started=$SECONDS before
  before=$(lines)

  # Hard mode: no snooze, from the command line or from D-Bus, and the break goes on.
  kibu snooze
  [[ $code == 4 && $err == "Snooze is not allowed in hard mode" ]] ||
    fail "snooze in hard mode: exit $code, '$err'" || return 1
  echo "snooze: exit 4, $err"
  set +e
  err=$(gdbus call --session --dest app.kibu.Kibu --object-path /app/kibu/Kibu \
    --method app.kibu.Kibu1.Snooze 2>&1)
  code=$?
  set -e
  [[ $code != 0 && $err == *"Snooze is not allowed in hard mode"* ]] ||
    fail "D-Bus Snooze in hard mode: $err" || return 1
  state_is on_break || fail "the break did not go on: $out" || return 1
  out=$(gdbus call --session --dest app.kibu.Kibu --object-path /app/kibu/Kibu \
    --method app.kibu.Kibu1.Status) || fail "gdbus call Status failed" || return 1
  [[ $out == *'\"state\":\"on_break\"'* || $out == *'"state":"on_break"'* ]] ||
    fail "D-Bus Status said $out" || return 1
  echo "gdbus call Status: $out"
  out=$(gdbus introspect --session --dest app.kibu.Kibu --object-path /app/kibu/Kibu) ||
    fail "gdbus introspect failed" || return 1
  local member
  for member in "interface app.kibu.Kibu1" "StepAway(in  u minutes)" "readonly s State" \
    "readonly x SecondsLeft" "PropertiesChanged"; do
    [[ $out == *"$member"* ]] || fail "introspection lacks $member: $out" || return 1
  done
  echo "gdbus introspect: interface app.kibu.Kibu1 with its methods and properties"
  shot 1-break

  # While the break counts down, the follower prints at most two lines a minute.
  sleep $((60 - (SECONDS - started)))
  local more=$(($(lines) - before))
  ((more <= 2)) || fail "the follower printed $more lines in a minute: $(cat "$follow")" || return 1
  echo "follower: $more lines in the break's minute"

  # Quit is not taken during a break; after it, it is.
  kibu quit
  [[ $code == 4 ]] || fail "quit during a break exited $code" || return 1
  waitfor 90 state_is break_complete || fail "the break did not complete: $out" || return 1
  kibu quit
  [[ $code == 0 ]] || fail "kibu quit exited $code: $err" || return 1
  local end=$((SECONDS + 20))
  while ((SECONDS < end)) && kill -0 "$KIBU_PID" 2>/dev/null; do sleep 0.25; done
  ! kill -0 "$KIBU_PID" 2>/dev/null || fail "Kibu did not end after quit" || return 1
  kibu status
  [[ $code == 3 && $err == "Kibu is not running" ]] || fail "after Quit: exit $code, '$err'" || return 1
  kibu status --json
  [[ $code == 3 && $out == '{"state":"not_running"}' ]] || fail "after Quit status --json: $out" || return 1
  set +e
  wait "$follower"
  code=$?
  set -e
  [[ $code == 3 ]] || fail "the follower exited $code when Kibu quit" || return 1
  echo "PASS: status, start, pause, resume, step-away, back, dnd (tray menu and preferences), hard-mode snooze refused (exit 4, D-Bus error), gdbus call and introspect, follower within 2 s and $more lines a minute, not running after Quit (exit 3)"
}
e2e_run inner
