#!/usr/bin/env bash
# The stats and about windows on a prepared history: the history files are written beforehand
# by the stats and water logs themselves (kibu_stats_history_probe: a streak of 4, two breaks
# today, three drinks). The stats window, opened from the timer page, shows the streak and
# today's breaks in its accessibility tree; its export writes three CSV files that match the
# prepared records, and a second export into the same folder asks "Replace files?"; Back after
# those dialogs shows the timer page; the about window, opened from the tray menu, shows the
# lifetime totals. The dark pass runs on a 1366 x 768 screen at 125 %, where the stats window
# must fit the screen. Screenshots of both windows in the light and dark palettes are kept
# under the build folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"

probe="$KIBU_BINARY_DIR/tests/kibu_stats_history_probe"
[[ -x $probe ]] || { echo "FAIL: $probe is not built"; exit 1; }

run_palette() { # $1: light or dark; $2, $3: the screens and Qt's scale factor, if not the defaults
  local appearance=$1
  e2e_prepare "stats_window_$appearance" \
    "{\"onboarding_done\": true, \"water_enabled\": true, \"appearance\": \"$appearance\"}"
  "$probe" "$KIBU_E2E_HOME/Documents" "$KIBU_E2E_HOME/expected"
  export KIBU_E2E_APPEARANCE=$appearance
  if [[ -n ${2:-} ]]; then
    DESKTOP_SESSION_SCREENS=$2 QT_SCALE_FACTOR=$3 e2e_run inner
  else
    e2e_run inner
  fi
}

inner() {
  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  # Start-up shows the timer page; its "Stats" button opens the stats window.
  atspi press "Stats" --role "push button" --timeout 10 >/dev/null || fail "no Stats button on the timer page" || return 1
  atspi wait "Current streak: 4 days" --timeout 10 >/dev/null || fail "no streak of 4 days: $(atspi dump)" || return 1
  atspi wait "Breaks today: 2" --timeout 5 >/dev/null || fail "today's breaks are not 2: $(atspi dump)" || return 1
  sleep 0.5
  shot "stats-$KIBU_E2E_APPEARANCE"
  # The whole window on the first screen (its page scrolls inside).
  local first=${DESKTOP_SESSION_SCREENS:-1920x1080} screen_w screen_h x y w h
  IFS=x read -r screen_w screen_h <<<"${first%% *}"
  read -r x y w h < <(geometry "$(windows | head -n1)")
  ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
    fail "the stats window ($x $y $w $h) runs past the ${screen_w}x$screen_h screen" || return 1

  # The export, through the desktop's folder dialog: the folder typed in, Enter.
  local out="$HOME/export"
  mkdir -p "$out"
  atspi press "Export CSV" --role "push button" >/dev/null || fail "no export button" || return 1
  sleep 1.5
  shot "export-dialog-$KIBU_E2E_APPEARANCE"
  xdotool type --delay 20 "$out"
  xdotool key Return
  sleep 0.5
  xdotool key Return # the dialog's Choose, when the first Enter only entered the folder
  local name
  for name in kibu-daily-stats.csv kibu-break-sessions.csv kibu-water-entries.csv; do
    waitfor 10 test -s "$out/$name" || fail "the export did not write $name" || return 1
    cmp "$out/$name" "$HOME/expected/$name" ||
      { diff "$out/$name" "$HOME/expected/$name" || true; fail "$name does not match the prepared records"; return 1; }
  done
  echo "export: three files match the prepared records"

  # Again into the same folder: "Replace files?", answered Yes.
  atspi press "Export CSV" --role "push button" >/dev/null || fail "no export button" || return 1
  sleep 1.5
  xdotool type --delay 20 "$out"
  xdotool key Return
  sleep 0.5
  # A second Enter only when the first one just entered the folder: else it would answer No.
  atspi wait "Yes" --role "push button" --timeout 1 >/dev/null 2>&1 || xdotool key Return
  atspi press "Yes" --role "push button" >/dev/null || fail "no Replace files? question: $(atspi dump)" || return 1
  sleep 0.5
  # Back after the dialogs: the timer page, and the window stays up.
  atspi press "Back" --role "push button" >/dev/null || fail "no Back in Stats" || return 1
  atspi wait "Stats" --role "push button" --showing >/dev/null ||
    fail "Back after the export did not show the timer page" || return 1
  sleep 1
  [[ -n $(windows) ]] || fail "Back after the export hid the window" || return 1

  # The about window from the tray menu: the lifetime totals. Popup menus are read as the
  # keyboard focus reaches their entries; with the timer stopped, Pause, Take a break now and
  # the entries of Step away are disabled, so About Kibu is the fourth stop.
  tray_click 3
  sleep 0.7
  atspi focus "About Kibu" --role "menu item" --keys "Down Down Down Down" >/dev/null ||
    fail "no About entry" || return 1
  xdotool key Return
  atspi wait "Together you have taken 8 breaks, 3m of focus, 1 L of water." --timeout 10 >/dev/null ||
    fail "no history line: $(atspi dump)" || return 1
  sleep 0.5
  shot "about-$KIBU_E2E_APPEARANCE"
  echo "PASS ($KIBU_E2E_APPEARANCE): streak and today's breaks read, export matches, about totals"
}

run_palette light
run_palette dark "1366x768 1280x1024" 1.25
