#!/usr/bin/env bash
# Screenshots of the break screen in both palettes on a 1280 x 800 and a 1920 x 1080 primary
# screen (the light ones in medium mode with the locked skip, the dark ones in hard mode with
# the emergency skip), each with its second screen's mirror. They are kept under the build
# folder for review; the check itself is that the break covers the primary screen whole.
# Then a laptop screen, 1366 x 768 at 125 % (1093 x 614 logical pixels), in easy mode: Snooze
# and "Skip the rest" lie inside the screen, read from where the accessibility tree puts them.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"

inner() {
  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  waitfor 10 shown || fail "no popover at start-up" || return 1
  tray_click 1
  waitfor 5 eval '! shown' || fail "the popover did not go away" || return 1
  tray_menu_entry 1
  sleep 1
  tray_menu_entry 3
  local size=${DESKTOP_SESSION_SCREENS%% *}
  full() { window_at "0 0 ${size/x/ }" >/dev/null; }
  waitfor 10 full || fail "no break covering the $size screen" || return 1
  sleep 2.5
  shot break
  atspi dump >"$KIBU_E2E_SHOTS/break-tree.txt"
  [[ -z ${KIBU_E2E_FIT:-} ]] || actions_on_screen
}

# The page covers the screen; each action lies inside it (both in the units the bridge uses).
actions_on_screen() {
  local sx sy sw sh x y w h name
  read -r sx sy sw sh < <(atspi rect "Break") || { fail "no Break page on the tree"; return 1; }
  local size=${DESKTOP_SESSION_SCREENS%% *}
  local logical
  logical=$(awk -v s="${size/x/ }" -v f="${QT_SCALE_FACTOR:-1}" \
    'BEGIN {split(s, d, " "); printf "%dx%d", d[1] / f + 0.5, d[2] / f + 0.5}')
  [[ $sx == 0 && $sy == 0 && ( ${sw}x$sh == "$size" || ${sw}x$sh == "$logical" ) ]] ||
    { fail "the Break page is at $sx,$sy ${sw}x$sh, not over the $size screen"; return 1; }
  for name in "Snooze" "Skip the rest"; do
    read -r x y w h < <(atspi rect "$name" --role "push button" --showing) ||
      { fail "no $name button"; return 1; }
    echo "$name at $x,$y ${w}x$h on the ${sw}x$sh screen"
    ((w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) ||
      { fail "$name at $x,$y ${w}x$h is not inside the ${sw}x$sh screen"; return 1; }
  done
}
export -f actions_on_screen

for look in light:medium dark:hard; do
  for screens in "1280x800 1280x1024" "1920x1080 1280x1024"; do
    appearance=${look%%:*} mode=${look##*:}
    export DESKTOP_SESSION_SCREENS=$screens
    e2e_prepare "break_looks_${appearance}_${screens%% *}" \
      "{\"work_minutes\": 50, \"break_minutes\": 5, \"break_mode\": \"$mode\", \"appearance\": \"$appearance\", \"onboarding_done\": true, \"pause_when_away\": false}"
    e2e_run inner
    rm -rf "$KIBU_E2E_HOME"
  done
done

export DESKTOP_SESSION_SCREENS="1366x768 1280x1024" QT_SCALE_FACTOR=1.25 KIBU_E2E_FIT=1
e2e_prepare break_looks_light_1366x768_125 \
  '{"work_minutes": 1, "break_minutes": 5, "break_mode": "easy", "appearance": "light", "onboarding_done": true, "pause_when_away": false}'
e2e_run inner
echo "PASS: break screens shot in both palettes at 1280x800 and 1920x1080; at 1366x768 and 125 % the actions are on screen"
