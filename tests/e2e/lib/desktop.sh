# Shared pieces of the end-to-end scripts: a prepared HOME, kibu started in a desktop session
# with its log, screenshots, window and tray helpers, and the AT-SPI helper (atspi.py).
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
#   e2e_prepare my_check '{"work_minutes": 1, "onboarding_done": true}'
#   inner() {
#     kibu_start
#     waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
#     tray_click 1; atspi wait "Start" --role "push button" >/dev/null || fail "..." || return 1
#     shot 1-popover
#   }
#   e2e_run inner            # runs inner in a two-screen X session with a tray (openbox)
#
# Inside inner: KIBU_PID, KIBU_LOG; fail MSG (screenshot, log, returns 1), shot NAME,
# geometry WIN ("X Y W H"), windows (kibu's visible windows), window_at "X Y W H",
# waitfor SECONDS CMD..., tray_icon, has_icon, tray_click BUTTON, tray_menu_entry N (the N-th
# entry of the tray menu, from 1), atspi ARGS (see atspi.py). Screenshots and the log go to
# $KIBU_BINARY_DIR/e2e_artifacts/NAME.

KIBU_E2E_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# $1: the check's name (its artifacts folder); $2: preferences.json for the prepared HOME.
e2e_prepare() {
  KIBU_E2E_SESSION="$KIBU_SOURCE_DIR/tests/e2e/tools/desktop-session"
  [[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }
  KIBU_E2E_SHOTS="$KIBU_BINARY_DIR/e2e_artifacts/$1"
  rm -rf "$KIBU_E2E_SHOTS"
  mkdir -p "$KIBU_E2E_SHOTS"
  KIBU_E2E_HOME=$(mktemp -d)
  # shellcheck disable=SC2064
  trap "rm -rf '$KIBU_E2E_HOME'" EXIT
  mkdir -p "$KIBU_E2E_HOME/.config/kibu" "$KIBU_E2E_HOME/Documents"
  printf '%s\n' "$2" >"$KIBU_E2E_HOME/.config/kibu/preferences.json"
  export KIBU_E2E_LIB KIBU_E2E_SESSION KIBU_E2E_SHOTS KIBU_E2E_HOME KIBU_BINARY
}

# $1: the function to run inside the session (it may use everything defined here).
e2e_run() {
  export -f "$1"
  (
    export DESKTOP_SESSION_WM=openbox DESKTOP_SESSION_FAILSHOT="$KIBU_E2E_SHOTS/session-failure.png"
    session_run "source '$KIBU_E2E_LIB/desktop.sh' && $1"
  )
}

# Runs the shell code $1 in a new desktop session ($KIBU_E2E_SESSION run -- bash -c CODE) and
# gives its exit code. A session that never ran the code (its X server, bus or tray did not come
# up) is started again after a pause, eight times at most.
session_run() {
  local marker status=1 try tries=8
  marker=$(mktemp -u)
  for ((try = 1; try <= tries; try++)); do
    status=0
    "$KIBU_E2E_SESSION" run -- bash -c "touch '$marker' && $1" || status=$?
    if [[ -e $marker ]]; then
      rm -f "$marker"
      return "$status"
    fi
    ((try == tries)) && break
    echo "the desktop session did not start; starting another"
    sleep $((1 + RANDOM % 3))
  done
  return "$status"
}

# Starts kibu on X with the prepared HOME and the accessibility bridge on; stops it on exit.
kibu_start() {
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11 HOME="$KIBU_E2E_HOME"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  command -v xdotool >/dev/null || { echo "SKIP: xdotool missing"; exit 77; }
  # The bridge looks for the accessibility bus once, at start-up.
  atspi bus >/dev/null || echo "warning: no accessibility bus; atspi calls will fail"
  KIBU_LOG="$KIBU_E2E_SHOTS/kibu.log"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$KIBU_BINARY" >"$KIBU_LOG" 2>&1 &
  KIBU_PID=$!
  # shellcheck disable=SC2064
  trap "kill $KIBU_PID 2>/dev/null || true" EXIT
}

atspi() { /usr/bin/python3 "$KIBU_E2E_LIB/atspi.py" "$@"; }

fail() {
  echo "FAIL: $*"
  "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/failure.png" || true
  [[ -n ${KIBU_LOG:-} ]] && cat "$KIBU_LOG"
  return 1
}
shot() { "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/$1.png"; echo "screenshot $1.png"; }

# "X Y W H" of a window.
geometry() {
  xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '
    /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}'
}
# The visible windows of kibu, one id a line; the tray icon's own small window left out.
windows() {
  local w width
  for w in $(xdotool search --onlyvisible --pid "$KIBU_PID" 2>/dev/null || true); do
    read -r _ _ width _ < <(geometry "$w")
    [[ ${width:-0} -ge 100 ]] && echo "$w"
  done
  return 0
}
# Whether any kibu window is up.
shown() { [[ -n $(windows) ]]; }
# The visible kibu window whose geometry is "X Y W H" ($1), if any.
window_at() {
  local w
  for w in $(windows); do
    [[ $(geometry "$w") == "$1" ]] && { echo "$w"; return 0; }
  done
  return 1
}
# Waits up to $1 seconds for the command in $2... to succeed.
waitfor() {
  local end=$((SECONDS + $1)); shift
  while ((SECONDS < end)); do
    if "$@"; then return 0; fi
    sleep 0.25
  done
  return 1
}

# The tray's line for kibu ("WINDOW X Y GEOMETRY NAME"); the only docked icon when none names it.
tray_icon() {
  local all
  all=$("$KIBU_E2E_SESSION" tray)
  grep -i kibu <<<"$all" | head -n1 || head -n1 <<<"$all"
}
has_icon() { [[ -n $(tray_icon) ]]; }
tray_click() { # $1: mouse button
  local win x y rest
  read -r win x y rest < <(tray_icon)
  xdotool mousemove --sync "$x" "$y" click "$1"
}
# The $1-th entry of the tray menu, counted from 1 ("Start", later "Stop", is the first).
tray_menu_entry() {
  local keys=() i
  for ((i = 0; i < $1; i++)); do keys+=(Down); done
  tray_click 3
  sleep 0.7
  xdotool key "${keys[@]}" Return
}
