#!/usr/bin/env bash
# The break as a person meets it, with a one-minute work period in easy mode: the heads-up card
# reads "Break in 0:5x" with its warning line and "Got it" puts it away; keys typed while the
# break comes up trigger nothing; the break covers both screens with the exercise's name on
# the accessibility tree and the same picture on the second screen; Snooze works from the
# keyboard; a break taken from the tray ends in the celebration with the day's streak.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
e2e_prepare break_screens \
  '{"work_minutes": 1, "break_minutes": 2, "break_mode": "easy", "onboarding_done": true, "pause_when_away": false}'

inner() {
  local lib="$KIBU_E2E_LIB"
  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  waitfor 10 shown || fail "no popover at start-up" || return 1
  tray_click 1
  waitfor 5 eval '! shown' || fail "the popover did not go away" || return 1

  # The heads-up card: a one-minute period is its own final minute.
  xdotool mousemove --sync 300 300 click 1
  tray_menu_entry 1
  local started=$SECONDS
  card_up() { window_at "1464 16 440 150" >/dev/null; }
  waitfor 8 card_up || fail "no heads-up card" || return 1
  sleep 1.5
  local tree
  tree=$(atspi dump)
  echo "$tree" >"$KIBU_E2E_SHOTS/heads-up-tree.txt"
  grep -Eq 'label "Break in 0:5[0-9]"' <<<"$tree" || fail "no \"Break in 0:5x\" on the card" || return 1
  local line
  line=$(grep -Eo 'label "(\*yaaawn\*|Almost time\.\.\.|Hmm, how long has it been\?|Oh\. A while\.|Nice run\. Coffee can wait a minute\.|Long stretch of focus\.\.\.|Your shoulders agree\.|Finish your thought, then we.ll stretch together\.|Break coming up\.)"' <<<"$tree" | head -n1 || true)
  [[ -n $line ]] || fail "the card shows no warning line" || return 1
  echo "heads-up: $(grep -Eo 'label "Break in [0-9:]+"' <<<"$tree") $line"
  shot 1-heads-up
  atspi press "Got it" --role "push button" || fail "no Got it button" || return 1
  waitfor 5 eval '! card_up' || fail "Got it did not put the card away" || return 1

  # Keys typed while the break comes up: letters, spaces, Tab and Enter, as a typist would.
  covered() { window_at "0 0 1920 1080" >/dev/null && window_at "1920 0 1280 1024" >/dev/null; }
  while ((SECONDS - started < 57)); do sleep 0.2; done
  (for _ in 1 2 3 4 5 6; do
     xdotool type --delay 60 "ok  go " 2>/dev/null || true
     xdotool key Tab space Return space 2>/dev/null || true
   done) &
  local typist=$!
  waitfor 20 covered || fail "the break did not cover both screens" || return 1
  wait "$typist" || true
  sleep 1
  covered || fail "typed keys ended the break" || return 1
  tree=$(atspi dump)
  echo "$tree" >"$KIBU_E2E_SHOTS/break-tree.txt"
  grep -q 'push button "Snooze"' <<<"$tree" || fail "typed keys changed the break: no Snooze" || return 1
  local name
  name=$(grep -Eo 'label "(Standing back extension|Neck tilts|Shoulder rolls|Chest opener|Overhead reach|Forward fold|Marching on the spot|Eye break|Deep breathing)"' <<<"$tree" | head -n1 || true)
  [[ -n $name ]] || fail "no exercise name on the accessibility tree" || return 1
  echo "exercise on the first screen: $name"
  shot 2-break
  /usr/bin/python3 "$lib/mirror_match.py" "$KIBU_E2E_SHOTS/2-break.png" 1920 1080 1280 1024 ||
    fail "the second screen does not show the break screen's picture" || return 1

  # Snooze from the keyboard: Tab to it, then Space.
  local i focused=""
  for i in 1 2 3 4 5 6 7 8; do
    xdotool key Tab
    sleep 0.3
    if atspi dump | grep -q 'push button "Snooze".*focused'; then focused=yes; break; fi
  done
  [[ -n $focused ]] || fail "Tab never reached Snooze" || return 1
  xdotool key space
  waitfor 10 eval '! covered' || fail "Snooze from the keyboard did not end the break" || return 1
  echo "snoozed from the keyboard"

  # A break from the tray, run to its end: the celebration with the day's streak. While snoozed
  # "Pause" is disabled and the keyboard skips it: "Take a break now" is the second entry.
  tray_menu_entry 2
  waitfor 10 covered || fail "Take a break now did not start a break" || return 1
  # What a covered break costs: kibu's CPU time over 20 s of it (reported, not judged here).
  cpu_ticks() { awk '{print $14 + $15}' "/proc/$KIBU_PID/stat"; }
  sleep 3
  local t0 t1
  t0=$(cpu_ticks)
  sleep 20
  t1=$(cpu_ticks)
  echo "cpu during a covered break: $(awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN {printf "%.1f", 100 * d / hz / 20}')% of one core"
  atspi wait "1 day streak" --timeout 140 || fail "no streak after the break" || return 1
  atspi wait "Start focus" --role "push button" --timeout 2 || fail "no Start focus button" || return 1
  sleep 1
  shot 3-completed
  atspi dump >"$KIBU_E2E_SHOTS/completed-tree.txt"
  kill -0 "$KIBU_PID" || fail "kibu ended" || return 1
  echo "PASS: heads-up card and Got it, typed keys ignored, both screens covered alike, keyboard snooze, celebration with streak"
}
e2e_run inner
