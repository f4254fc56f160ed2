#!/usr/bin/env bash
# The real kibu under a window manager: Escape and a click elsewhere put the popover away, the
# stats window is a normal window that grows by dragging its bottom-right corner, and Quit from
# the tray menu ends Kibu with exit code 0, its preferences and boxes intact. The sanitizer
# build runs this one too.
set -euo pipefail

session="$KIBU_SOURCE_DIR/tests/e2e/tools/desktop-session"
[[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }

shots="$KIBU_BINARY_DIR/e2e_artifacts/shell_quit"
rm -rf "$shots"
mkdir -p "$shots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config/kibu" "$home/Documents"
cat > "$home/.config/kibu/preferences.json" <<'JSON'
{"work_minutes": 25, "break_minutes": 5, "onboarding_done": true, "pause_when_away": false}
JSON

inner() {
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11 HOME="$KIBU_E2E_HOME"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  command -v xdotool >/dev/null || { echo "SKIP: xdotool missing"; return 77; }
  local log="$KIBU_E2E_SHOTS/kibu.log" prefs="$HOME/.config/kibu/preferences.json"
  "$KIBU_BINARY" >"$log" 2>&1 &
  local pid=$!
  # shellcheck disable=SC2064
  trap "kill $pid 2>/dev/null || true" RETURN

  fail() { echo "FAIL: $*"; "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/failure.png" || true; cat "$log"; return 1; }
  shot() { "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/$1.png"; echo "screenshot $1.png"; }
  geometry() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '
      /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}'
  }
  windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      read -r _ _ width _ < <(geometry "$w")
      [[ ${width:-0} -ge 100 ]] && echo "$w"
    done
    return 0
  }
  waitfor() {
    local end=$((SECONDS + $1)); shift
    while ((SECONDS < end)); do
      if "$@"; then return 0; fi
      sleep 0.25
    done
    return 1
  }
  tray_icon() {
    local all
    all=$("$KIBU_E2E_SESSION" tray)
    grep -i kibu <<<"$all" | head -n1 || head -n1 <<<"$all"
  }
  tray_click() {
    local win x y rest
    read -r win x y rest < <(tray_icon)
    xdotool mousemove --sync "$x" "$y" click "$1"
  }
  # Counted from the bottom of the tray menu: 1 is "Quit", 2 "Stats", 3 "Settings".
  tray_menu_from_bottom() {
    tray_click 3
    sleep 1
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Up; done
    xdotool key Return
  }
  shown() { [[ -n $(windows) ]]; }
  hidden() { [[ -z $(windows) ]]; }

  has_icon() { [[ -n $(tray_icon) ]]; }
  waitfor 30 has_icon || fail "no kibu icon in the tray" || return 1
  waitfor 20 shown || fail "no popover at start-up" || return 1

  # Escape puts the focused popover away.
  local popover
  popover=$(windows | head -n1)
  xdotool windowactivate --sync "$popover" 2>/dev/null || true
  sleep 0.5
  xdotool key Escape
  waitfor 5 hidden || fail "Escape did not hide the popover" || return 1
  echo "Escape hid the popover"

  # A click on the desktop takes the focus from the popover, and the popover goes.
  tray_click 1
  waitfor 10 shown || fail "no popover after a left click" || return 1
  popover=$(windows | head -n1)
  xdotool windowactivate --sync "$popover" 2>/dev/null || true
  sleep 0.5
  xdotool mousemove --sync 200 200 click 1
  waitfor 5 hidden || fail "the popover stayed after losing the focus" || return 1
  echo "losing the focus hid the popover"

  # Stats: a normal window (in the taskbar and Alt+Tab), 840 x 640, grown by its corner.
  tray_menu_from_bottom 2
  local stats=""
  stats_up() { stats=$(windows | head -n1); [[ -n $stats && $(geometry "$stats" | awk '{print $3, $4}') == "840 640" ]]; }
  waitfor 10 stats_up || fail "no 840 x 640 stats window: $(for w in $(windows); do geometry "$w"; done)" || return 1
  local type
  type=$(xprop -id "$stats" _NET_WM_WINDOW_TYPE 2>/dev/null || true)
  [[ $type == *_NET_WM_WINDOW_TYPE_NORMAL* && $type != *UTILITY* ]] ||
    fail "the stats window is not a normal window: $type" || return 1
  local x y w h
  read -r x y w h < <(geometry "$stats")
  echo "stats window at $x,$y ${w}x$h, $type"
  shot 1-stats
  xdotool mousemove --sync $((x + w - 2)) $((y + h - 2))
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  xdotool mousemove --sync $((x + w + 60)) $((y + h + 40))
  sleep 0.3
  xdotool mousemove --sync $((x + w + 118)) $((y + h + 78))
  sleep 0.3
  xdotool mouseup 1
  grown() { [[ $(geometry "$stats" | awk '{print $3, $4}') == "960 720" ]]; }
  waitfor 5 grown || fail "dragging the corner made the window $(geometry "$stats")" || return 1
  echo "stats window after the drag: $(geometry "$stats")"
  shot 2-stats-resized

  # Quit from the tray menu: exit code 0, the preferences and the boxes as they were.
  local boxes=("$HOME"/Documents/*.cask)
  [[ -e ${boxes[0]} ]] || fail "no box files in $HOME/Documents" || return 1
  mkdir -p "$HOME/before"
  cp "${boxes[@]}" "$prefs" "$HOME/before/"
  tray_menu_from_bottom 1
  local end=$((SECONDS + 20)) code=""
  while ((SECONDS < end)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      set +e; wait "$pid"; code=$?; set -e
      break
    fi
    sleep 0.25
  done
  [[ -n $code ]] || fail "Kibu did not end after Quit" || return 1
  [[ $code == 0 ]] || fail "Quit ended Kibu with exit code $code" || return 1
  python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert d["work_minutes"] == 25 and d["onboarding_done"] is True, d' "$prefs" ||
    fail "the preferences were damaged: $(cat "$prefs")" || return 1
  local box
  for box in "${boxes[@]}"; do
    cmp -s "$box" "$HOME/before/$(basename "$box")" || fail "$box changed at Quit" || return 1
  done
  if grep -E "runtime error|AddressSanitizer|malloc\(\)" "$log"; then
    fail "the sanitizers or the allocator reported a fault" || return 1
  fi
  echo "PASS: Escape and focus loss hide the popover, stats resized to 960x720, Quit exit code 0 with ${#boxes[@]} boxes and the preferences intact"
}
export -f inner
export KIBU_E2E_HOME="$home" KIBU_E2E_SHOTS="$shots" KIBU_E2E_SESSION="$session" KIBU_BINARY

source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
export DESKTOP_SESSION_WM=openbox DESKTOP_SESSION_FAILSHOT="$shots/session-failure.png"
session_run inner
