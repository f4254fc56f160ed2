#!/usr/bin/env bash
# The timer page in a real desktop, read through the accessibility tree as a screen reader
# would: a tray click shows the full work period "not started"; Settings opened with the
# keyboard keeps the keyboard focus, and Back returns; Start from the page counts down; "Step
# away" -> "10 minutes" in the tray menu shows the away view; "I'm back early" brings a fresh
# period back; About from the page's menu and Back leave the timer page up; Quit in the page's
# menu ends kibu. Then the same page in the dark palette. Screenshots of both palettes are kept
# under the build folder.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
e2e_prepare timer_page \
  '{"work_minutes": 25, "onboarding_done": true, "pause_when_away": false, "appearance": "light"}'

inner() {
  # The timer page's Settings button reached with Tab and pressed with Space; Tab in the
  # settings window then focuses a control (the window is the active one, its focus shows);
  # Back brings the timer page back. $1: the screenshot's name.
  settings_by_keyboard() {
    local i
    for ((i = 0; i < 6; i++)); do
      atspi focus "Settings" --role "push button" --keys Tab >/dev/null 2>&1 && break
    done
    ((i < 6)) || { fail "Tab never reached the Settings button"; return 1; }
    xdotool key space
    atspi wait "Focus length" >/dev/null || { fail "Space did not open Settings"; return 1; }
    atspi focus --keys "Tab Tab" || { fail "Tab in Settings focused nothing: $(atspi dump)"; return 1; }
    shot "$1"
    atspi press "Back" --role "push button" >/dev/null || { fail "no Back in Settings"; return 1; }
    atspi wait "Stats" --role "push button" --showing >/dev/null ||
      { fail "Back did not show the timer page"; return 1; }
    sleep 1
    shown || { fail "Back from Settings hid the window"; return 1; }
  }
  # A label whose name matches the extended regular expression $1.
  label_like() { atspi dump 2>/dev/null | grep -Eq "^ *label \"$1\""; }
  # Opens the tray menu and chooses "Step away" -> "10 minutes" (separators are skipped).
  step_away_from_tray() {
    tray_click 3
    sleep 0.7
    xdotool key Down Down Down Down Right
    sleep 0.4
    xdotool key Return
  }
  # The popover on screen, from a tray click if it is not.
  popover_up() {
    shown || tray_click 1
    waitfor 5 shown
  }

  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  waitfor 10 shown || fail "no popover at start-up" || return 1
  tray_click 1
  waitfor 5 eval '! shown' || fail "a left click did not put the popover away" || return 1
  tray_click 1
  waitfor 5 shown || fail "no popover after a left click" || return 1

  # Idle: the whole period and "not started", named on the accessibility bus.
  atspi wait "25:00" --role label || fail "the clock does not read the full period" || return 1
  atspi wait "not started" --role label || fail "no caption" || return 1
  atspi wait "Easy mode" --role label --timeout 1 >/dev/null 2>&1 &&
    { fail "the mode chip shows the wrong mode"; return 1; }
  atspi wait "Medium mode" --role label || fail "no mode chip" || return 1
  for name in Stats Settings More; do
    atspi wait "$name" --role "push button" >/dev/null || fail "no $name button" || return 1
  done
  [[ $(atspi states "Take a break now" --role "push button") != *enabled* ]] ||
    fail "Take a break now is enabled before the start" || return 1
  atspi dump >"$KIBU_E2E_SHOTS/idle-tree.txt"
  shot 1-idle-light
  settings_by_keyboard 1-settings-focus-light || return 1

  # Start from the page: the clock counts down.
  atspi press "Start" --role "push button" || fail "no Start button" || return 1
  waitfor 10 label_like "24:5[0-9]" || fail "the clock does not count down" || return 1
  atspi wait "until your next break" --role label >/dev/null || fail "no working caption" || return 1
  atspi wait "Pause" --role "push button" >/dev/null || fail "no Pause button" || return 1
  shot 2-working-light

  # Step away for 10 minutes from the tray menu: the page turns to the away view.
  step_away_from_tray
  popover_up || fail "no popover while away" || return 1
  atspi wait "Enjoy your break!" --role label --timeout 8 >/dev/null ||
    fail "no away view after stepping away" || return 1
  waitfor 5 label_like "(10:00|9:5[0-9])" || fail "the away clock does not read 10 minutes" || return 1
  atspi wait "Stats" --role "push button" --showing --timeout 1 >/dev/null 2>&1 &&
    { fail "the header buttons stay in the away view"; return 1; }
  sleep 3.5 # past the wave: the character has its lunchbox
  shot 3-away-light

  # Back early: a new full period, running.
  atspi press "I'm back early" --role "push button" || fail "no I'm back early button" || return 1
  atspi wait "until your next break" --role label >/dev/null || fail "the body did not come back" || return 1
  waitfor 5 label_like "(25:00|24:5[0-9])" || fail "no full new period after coming back" || return 1
  shot 4-back-light

  # About from the page's menu, then Back: the timer page, and the window stays up.
  atspi press "More" --role "push button" || fail "no More button" || return 1
  sleep 0.7
  atspi focus "About Kibu" --role "menu item" --keys "Down" >/dev/null || fail "no About in the menu" || return 1
  xdotool key Return
  atspi wait "Visit website" --role "push button" >/dev/null || fail "About did not open" || return 1
  atspi press "Back" --role "push button" >/dev/null || fail "no Back in About" || return 1
  atspi wait "Stats" --role "push button" --showing >/dev/null || fail "Back did not show the timer page" || return 1
  sleep 1
  shown || fail "Back from About hid the window" || return 1

  # Quit from the page's menu ends kibu.
  atspi press "More" --role "push button" || fail "no More button" || return 1
  sleep 0.7
  # Popup menus are read as the keyboard focus reaches their entries: About, Share, Quit.
  atspi focus "Quit" --role "menu item" --keys "Down Down Down" >/dev/null || fail "no Quit in the menu" || return 1
  xdotool key Return
  waitfor 10 eval '! kill -0 $KIBU_PID 2>/dev/null' || fail "Quit did not end kibu" || return 1
  echo "Quit ended kibu"

  # The dark palette: the same page, idle and away.
  sed -i 's/"appearance": "light"/"appearance": "dark"/' "$HOME/.config/kibu/preferences.json"
  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray (dark)" || return 1
  waitfor 10 shown || fail "no popover at start-up (dark)" || return 1
  atspi wait "25:00" --role label >/dev/null || fail "no clock (dark)" || return 1
  shot 5-idle-dark
  settings_by_keyboard 5-settings-focus-dark || return 1
  atspi press "Start" --role "push button" || fail "no Start button (dark)" || return 1
  waitfor 10 label_like "24:5[0-9]" || fail "the clock does not count down (dark)" || return 1
  shot 6-working-dark
  step_away_from_tray
  popover_up || fail "no popover while away (dark)" || return 1
  atspi wait "Enjoy your break!" --role label --timeout 8 >/dev/null || fail "no away view (dark)" || return 1
  sleep 3.5
  shot 7-away-dark
  echo "PASS: timer page idle, counting down, away and back, quit; light and dark"
}
e2e_run inner
