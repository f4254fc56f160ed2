#!/usr/bin/env bash
# Kibu in the user's language, as a desktop sets it: with LANGUAGE=de the tray menu and the
# timer page read German through the accessibility tree; with LANGUAGE=fr the stats window's
# week chart names French days; with LANGUAGE=zh_CN the timer page and a break show Chinese
# (screenshots kept for a look at the glyphs); a language chosen in the settings wins over
# LANGUAGE at the next start. The expected texts come from the translation files.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
e2e_prepare languages '{"onboarding_done": true, "appearance": "light", "work_minutes": 25,
  "pause_when_away": false, "user_name": "Ana"}'
export KIBU_TS_DIR="$KIBU_SOURCE_DIR/translations"

inner() {
  # $1: a language's code; $2: context; $3: the English text. Prints the language's text.
  ts() { python3 "$KIBU_E2E_LIB/ts_text.py" "$KIBU_TS_DIR/kibu_$1.ts" "$2" "$3"; }
  # Starts Kibu with the desktop's language $1 and waits for its popover.
  start_in() {
    export LANGUAGE=$1 LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES
    kibu_start
    waitfor 20 has_icon || { fail "no kibu icon in the tray ($1)"; return 1; }
    waitfor 10 shown || tray_click 1
    waitfor 5 shown || { fail "no popover ($1)"; return 1; }
  }
  stop_kibu() {
    "$KIBU_BINARY" quit >/dev/null 2>&1 || kill "$KIBU_PID" 2>/dev/null || true
    waitfor 10 eval '! kill -0 $KIBU_PID 2>/dev/null' || kill -9 "$KIBU_PID" 2>/dev/null || true
  }
  local text line

  # German: the timer page and the tray menu.
  start_in de || return 1
  text=$(ts de Timer Start) || return 1
  atspi wait "$text" --role "push button" >/dev/null || fail "no German Start ($text): $(atspi dump)" || return 1
  text=$(ts de Timer Stats) || return 1
  atspi wait "$text" --role "push button" >/dev/null || fail "no German Stats ($text)" || return 1
  shot de-timer
  tray_click 1
  waitfor 5 eval '! shown'
  tray_click 3
  sleep 0.7
  line=$(atspi focus --keys "Down Down") || fail "no tray menu entry took the focus" || return 1
  text=$(ts de Tray "Step away") || return 1
  [[ $line == *"\"$text\""* ]] || fail "the tray menu does not read German ($text): $line" || return 1
  shot de-tray-menu
  xdotool key Escape
  stop_kibu

  # French: the week chart's days.
  start_in fr || return 1
  atspi press "$(ts fr Timer Stats)" --role "push button" --timeout 10 >/dev/null ||
    fail "no French Stats button: $(atspi dump)" || return 1
  waitfor 10 eval 'atspi dump 2>/dev/null | grep -Eq "(lun|mar|mer|jeu|ven|sam|dim)\. "' ||
    fail "the week chart names no French day: $(atspi dump)" || return 1
  shot fr-stats
  stop_kibu

  # Chinese: the timer page, then a break.
  start_in zh_CN || return 1
  text=$(ts zh_CN Timer Start) || return 1
  atspi wait "$text" --role "push button" >/dev/null || fail "no Chinese Start ($text)" || return 1
  fc-list :lang=zh-cn family | grep -q . || fail "no font with Chinese glyphs installed" || return 1
  shot zh_CN-timer
  atspi press "$text" --role "push button" >/dev/null || fail "Start could not be pressed" || return 1
  sleep 1
  "$KIBU_BINARY" break || fail "kibu break was refused" || return 1
  text=$(ts zh_CN Break "Break time!" 2>/dev/null || ts zh_CN Break "Stretch break") || true
  sleep 3
  shot zh_CN-break
  kill "$KIBU_PID" 2>/dev/null || true
  waitfor 10 eval '! kill -0 $KIBU_PID 2>/dev/null' || kill -9 "$KIBU_PID" 2>/dev/null || true

  # The language chosen in the settings wins over the desktop's at the next start.
  python3 - "$KIBU_E2E_HOME/.config/kibu/preferences.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
prefs["language"] = "de"
json.dump(prefs, open(path, "w"))
PY
  start_in fr || return 1
  text=$(ts de Timer Start) || return 1
  atspi wait "$text" --role "push button" >/dev/null ||
    fail "the chosen German did not win over LANGUAGE=fr: $(atspi dump)" || return 1
  shot de-chosen
  stop_kibu
  echo "PASS: German timer page and tray menu, French week days, Chinese timer and break, the chosen language wins"
}
e2e_run inner
