#!/usr/bin/env bash
# Screenshots of the break screen in both palettes on a 1280 x 800 and a 1920 x 1080 primary
# screen (the light ones in medium mode with the locked skip, the dark ones in hard mode with
# the emergency skip), each with its second screen's mirror. They are kept under the build
# folder for review; the check itself is that the break covers the primary screen whole.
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
}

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
echo "PASS: break screens shot in both palettes at 1280x800 and 1920x1080"
