#!/usr/bin/env bash
# First run, end to end: a fresh home opens on the first card of the walk; the walk is done with
# the keyboard alone; then the preferences file holds the choices and onboarding_done, the timer
# runs and the window hides into the tray. The settings window's sidebar reads as tabs, and a
# focus length chosen there reaches the file. Without a tray host, the walk ends with the window
# still up.
set -euo pipefail
: "${KIBU_BINARY:?}" "${KIBU_SOURCE_DIR:?}" "${KIBU_BINARY_DIR:?}"
source "$KIBU_SOURCE_DIR/tests/e2e/lib/desktop.sh"

e2e_prepare onboarding_settings '{}'

inner() {
  set -u
  prefs() { cat "$HOME/.config/kibu/preferences.json" 2>/dev/null || true; }
  has() { prefs | python3 -c "import json,sys; d=json.load(sys.stdin); sys.exit(0 if d.get('$1') == json.loads('$2') else 1)"; }
  keys() { xdotool key --delay 120 "$@"; sleep 0.4; }
  no_windows() { [[ -z $(windows) ]]; }

  # A fresh home: no preferences at all.
  rm -f "$KIBU_E2E_HOME/.config/kibu/preferences.json"
  kibu_start
  atspi wait "Meet Kibu" --timeout 20 >/dev/null || fail "the walk did not open on its first card" || return 1
  shot 1-meet
  keys Return
  atspi wait "What's your name?" >/dev/null || fail "Enter did not move on" || return 1
  xdotool type --delay 60 "Ana"
  keys Return
  atspi wait "How long do you like to focus?" >/dev/null || fail "no rhythm card" || return 1
  # From the primary button back to the 25 min chip, pick it; on to Easy, pick it; on to Continue.
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
  keys Tab Tab Tab Tab space
  [[ $(atspi states "25 min" --role "radio button") == *checked* ]] || fail "25 min not chosen" || return 1
  keys Tab Tab Tab Tab Return
  atspi wait "Water and smart pause" >/dev/null || fail "no extras card" || return 1
  # Water reminders on: seven steps back from the primary button.
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
  atspi wait "Remind me every" --role "label" >/dev/null || fail "water choices not shown" || return 1
  shot 4-extras
  # On past the interval and goal chips, the four switches, Allow and Back to Continue.
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
  atspi wait "You're all set, Ana" >/dev/null || fail "no closing card" || return 1
  keys Return

  waitfor 10 has onboarding_done true || fail "onboarding_done not stored: $(prefs)" || return 1
  has work_minutes 25 && has break_mode '"easy"' && has user_name '"Ana"' && has water_enabled true ||
    fail "the choices were not stored: $(prefs)" || return 1
  waitfor 10 no_windows || fail "the window did not hide into the tray" || return 1
  # The tray menu's first entry reads "Stop" while the timer runs. A popup menu is not in the
  # application's tree: its entries are read as the keyboard focus reaches them.
  tray_click 3
  sleep 0.7
  atspi focus "Stop" --role "menu item" --keys Down || fail "the timer is not running" || return 1
  keys Escape

  # Settings from the tray menu; a new focus length goes to the file.
  tray_menu_entry 7
  atspi wait "Focus length" >/dev/null || fail "the settings window did not open" || return 1
  # The sidebar reads as a tab list; the shown pane's tab is the selected one.
  atspi dump >"$KIBU_E2E_SHOTS/settings-tree.txt" || true
  atspi wait "Settings sections" --role "page tab list" >/dev/null || fail "no tab list" || return 1
  [[ $(atspi states "Timer" --role "page tab") == *selected* ]] || fail "the Timer tab is not selected" || return 1
  atspi press "45 min" --role "radio button" || fail "no 45 min chip" || return 1
  waitfor 10 has work_minutes 45 || fail "the focus length did not reach the file: $(prefs)" || return 1
  shot 6-settings

  # Without a tray host: a second fresh home, trayer ended before Kibu starts.
  kill "$KIBU_PID"; wait "$KIBU_PID" 2>/dev/null || true
  local session="/tmp/desktop-session-${DISPLAY#:}"
  kill "$(awk '$2 == "trayer" {print $1}' "$session/pids")"
  sleep 1
  KIBU_E2E_HOME=$(mktemp -d)
  mkdir -p "$KIBU_E2E_HOME/.config/kibu" "$KIBU_E2E_HOME/Documents"
  kibu_start
  atspi wait "Meet Kibu" --timeout 20 >/dev/null || fail "no first card without a tray" || return 1
  keys Return
  atspi wait "What's your name?" >/dev/null || fail "Enter did not move on" || return 1
  xdotool type --delay 60 "Bo"
  keys Return Return Return
  atspi wait "You're all set, Bo" >/dev/null || fail "no closing card without a tray" || return 1
  atspi wait "Find Settings any time behind the gear in Kibu's window. Start Kibu again to bring the window back." \
    >/dev/null || fail "the tip still speaks of a tray" || return 1
  keys Return
  waitfor 10 has onboarding_done true || fail "onboarding_done not stored: $(prefs)" || return 1
  sleep 1.5
  [[ -n $(windows) ]] || fail "without a tray the window must stay up" || return 1
  grep -q "WindowService: no system tray: keeping the window" "$KIBU_LOG" || fail "no log line" || return 1
  shot 7-no-tray
  rm -rf "$KIBU_E2E_HOME"
}

start=$SECONDS
e2e_run inner
echo "onboarding and settings checked in $((SECONDS - start)) s"
