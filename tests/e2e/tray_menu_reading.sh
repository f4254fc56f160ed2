#!/usr/bin/env bash
# The tray menu as a screen reader reads it, entry by entry as the keyboard reaches them:
# "Do Not Disturb" is a checkable entry that says whether it is on, "Step away" is a submenu,
# and the menu has a name.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
e2e_prepare tray_menu_reading '{"onboarding_done": true, "appearance": "light"}'

inner() {
  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  waitfor 10 shown && tray_click 1
  waitfor 5 eval '! shown' || fail "the popover did not go away" || return 1
  # Idle: Start, then (Pause and Take a break now disabled) Step away, Do Not Disturb.
  tray_click 3
  sleep 0.7
  local line
  line=$(atspi focus --keys "Down Down") || fail "no entry took the focus" || return 1
  echo "second entry: $line"
  [[ $line == *'menu item "Step away"'*'opens a submenu'* ]] ||
    fail "Step away is not read as a submenu: $line" || return 1
  line=$(atspi focus --keys "Down") || fail "no entry took the focus" || return 1
  echo "third entry: $line"
  [[ $line == *'check box "Do Not Disturb"'* ]] ||
    fail "Do Not Disturb is not read as a checkable entry: $line" || return 1
  [[ $line != *" checked "* && $line != *"{checked "* ]] || fail "Do Not Disturb reads as on: $line" || return 1
  # Turned on, it says so the next time the menu opens.
  xdotool key Return
  sleep 0.7
  tray_click 3
  sleep 0.7
  line=$(atspi focus --keys "Down Down Down") || fail "no entry took the focus" || return 1
  echo "third entry, after: $line"
  [[ $line == *'check box "Do Not Disturb" {checked '* ]] ||
    fail "Do Not Disturb does not read as on: $line" || return 1
  xdotool key Escape
  echo "PASS: the tray menu reads its submenu and its checkable entry with its state"
}
e2e_run inner
