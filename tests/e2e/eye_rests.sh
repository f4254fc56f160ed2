#!/usr/bin/env bash
# Eye rests in the real kibu, a minute apart (a test-only interval) within a five-minute work
# period: while the user types in an xterm the card comes up top-right without taking the focus,
# counts its 10 seconds down, thanks and goes; the next one ends at once on Skip; the stats
# window then reads one rest taken and one skipped. Screenshots are kept under the build folder.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
e2e_prepare eye_rests \
  '{"work_minutes": 5, "onboarding_done": true, "pause_when_away": false, "eye_rest_enabled": true, "eye_rest_seconds": 10}'

inner() {
  command -v xterm >/dev/null || { echo "SKIP: xterm missing"; exit 77; }
  export KIBU_TEST_EYE_REST_SECONDS_APART=60
  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  waitfor 10 shown || fail "no popover at start-up" || return 1
  tray_click 1
  waitfor 5 eval '! shown' || fail "a left click did not put the popover away" || return 1

  xterm -geometry 80x20+100+100 &
  local xterm_pid=$!
  local xt=""
  waitfor 10 eval 'xt=$(xdotool search --onlyvisible --pid '"$xterm_pid"' 2>/dev/null | head -n1); [[ -n $xt ]]' ||
    fail "no xterm window" || return 1
  tray_menu_entry 1 # Start
  xdotool windowactivate --sync "$xt"
  # The user keeps typing in the xterm all along.
  (while true; do xdotool type --delay 150 "reading a line " 2>/dev/null || true; done) &
  local typist=$!
  # shellcheck disable=SC2064
  trap "kill $typist $xterm_pid $KIBU_PID 2>/dev/null || true" EXIT

  local geom="1504 16 400 120"
  card_up() { window_at "$geom" >/dev/null; }
  waitfor 80 card_up || fail "no eye-rest card 16 px from the top right corner: $(for w in $(windows); do geometry "$w"; done)" || return 1
  local card active
  card=$(window_at "$geom")
  active=$(xdotool getactivewindow 2>/dev/null || echo none)
  [[ $active == "$xt" ]] || fail "the card took the focus from the xterm: active window $active, card $card" || return 1
  echo "eye-rest card $card at $geom; the xterm $xt keeps the focus"
  atspi wait "Look at something far away" --timeout 5 >/dev/null || fail "the card's line is not on the accessibility bus" || return 1
  shot 1-eye-rest
  atspi wait "Thanks! Back to it." --timeout 15 >/dev/null || fail "no thanks after the countdown" || return 1
  shot 2-thanks
  waitfor 5 eval '! card_up' || fail "the card stayed after its thanks" || return 1
  echo "the first rest counted down, thanked and went"

  waitfor 80 card_up || fail "no second eye-rest card" || return 1
  [[ $(xdotool getactivewindow 2>/dev/null || echo none) == "$xt" ]] || fail "the second card took the focus" || return 1
  atspi press "Skip" --role "push button" --timeout 5 >/dev/null || fail "no Skip on the card" || return 1
  waitfor 3 eval '! card_up' || fail "Skip did not end the rest at once" || return 1
  echo "Skip ended the second rest"

  kill "$typist" 2>/dev/null || true
  tray_click 1
  waitfor 5 shown || fail "no popover after a left click" || return 1
  atspi press "Stats" --role "push button" --timeout 10 >/dev/null || fail "no Stats button on the timer page" || return 1
  atspi wait "Eye rests today: 1, 1 skipped" --timeout 10 >/dev/null ||
    fail "the stats window does not read one rest taken and one skipped" || return 1
  shot 3-stats
  kill -0 "$KIBU_PID" || fail "kibu ended" || return 1
  echo "PASS: eye-rest card without the focus, countdown and thanks, Skip, the day's counts in the stats"
}
e2e_run inner
