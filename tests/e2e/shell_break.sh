#!/usr/bin/env bash
# The real kibu in a desktop with two screens and a tray: its tray icon shows, a left click
# opens the popover, and with a one-minute work period started from the tray menu the heads-up
# card comes up top-right without the focus, then the break covers both screens and holds the
# focus, a screen unplugged and plugged back during the break loses and regains its cover, and
# after the break the window goes away again. Screenshots are kept under the build folder.
set -euo pipefail

session="$KIBU_SOURCE_DIR/../shared/tools/desktop-session"
if [[ ! -x $session ]]; then
  echo "SKIP: desktop-session not found at $session"
  exit 77
fi
[[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }

shots="$KIBU_BINARY_DIR/e2e_artifacts/shell_break"
rm -rf "$shots"
mkdir -p "$shots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config/kibu" "$home/Documents"
cat > "$home/.config/kibu/preferences.json" <<'JSON'
{"work_minutes": 1, "break_minutes": 2, "onboarding_done": true, "pause_when_away": false}
JSON

inner() {
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11 HOME="$KIBU_E2E_HOME"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  command -v xdotool >/dev/null || { echo "SKIP: xdotool missing"; return 77; }
  local log="$KIBU_E2E_SHOTS/kibu.log"
  "$KIBU_BINARY" >"$log" 2>&1 &
  local pid=$!
  # shellcheck disable=SC2064
  trap "kill $pid 2>/dev/null || true" RETURN

  fail() { echo "FAIL: $*"; "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/failure.png" || true; cat "$log"; return 1; }
  shot() { "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/$1.png"; echo "screenshot $1.png"; }
  # "X Y W H" of a window.
  geometry() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '
      /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}'
  }
  # The visible windows of kibu, one id a line; the tray icon's own small window left out.
  windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      read -r _ _ width _ < <(geometry "$w")
      [[ ${width:-0} -ge 100 ]] && echo "$w"
    done
    return 0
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
  # The visible kibu window whose geometry is "X Y W H" ($1), if any.
  window_at() {
    local w
    for w in $(windows); do
      [[ $(geometry "$w") == "$1" ]] && { echo "$w"; return 0; }
    done
    return 1
  }
  # The tray's line for kibu; the only docked icon when none names it.
  tray_icon() {
    local all
    all=$("$KIBU_E2E_SESSION" tray)
    grep -i kibu <<<"$all" | head -n1 || head -n1 <<<"$all"
  }
  tray_click() { # $1: button
    local win x y rest
    read -r win x y rest < <(tray_icon)
    xdotool mousemove --sync "$x" "$y" click "$1"
  }
  # The tray menu's first entry ("Start", later "Stop").
  tray_first_entry() {
    tray_click 3
    sleep 0.7
    xdotool key Down Return
  }

  has_icon() { [[ -n $(tray_icon) ]]; }
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  echo "tray icon: $(tray_icon)"
  shot 1-tray

  # Start-up shows the timer page; a left click on the icon puts it away, the next brings it
  # back: 360 x 600, centred on the primary screen.
  shown() { [[ -n $(windows) ]]; }
  waitfor 10 shown || fail "no popover at start-up" || return 1
  tray_click 1
  waitfor 5 eval '! shown' || fail "a left click did not put the popover away" || return 1
  tray_click 1
  waitfor 5 shown || fail "no popover after a left click" || return 1
  local popover
  popover=$(windows | head -n1)
  echo "popover at $(geometry "$popover")"
  [[ $(geometry "$popover" | awk '{print $3, $4}') == "360 600" ]] || fail "popover is $(geometry "$popover")" || return 1
  shot 2-popover
  tray_click 1
  waitfor 5 eval '! shown' || fail "popover did not hide" || return 1

  # Start from the tray menu; a one-minute period is its own final minute: the heads-up card.
  xdotool mousemove --sync 300 300 click 1 # the focus goes to the desktop
  tray_first_entry
  local card=""
  card_up() { window_at "1480 0 440 150" >/dev/null; }
  waitfor 8 card_up || fail "no heads-up card at the top right: $(for w in $(windows); do geometry "$w"; done)" || return 1
  card=$(window_at "1480 0 440 150")
  local active
  active=$(xdotool getactivewindow 2>/dev/null || echo none)
  [[ $active != "$card" ]] || fail "the heads-up card took the focus" || return 1
  echo "heads-up card $card at 1480,0 440x150; active window: $active"
  shot 3-heads-up

  # About 60 s later: the break in full screen on the primary screen and a cover on the other.
  covered() { window_at "0 0 1920 1080" >/dev/null && window_at "1920 0 1280 1024" >/dev/null; }
  waitfor 75 covered || fail "the break did not cover both screens: $(for w in $(windows); do geometry "$w"; done)" || return 1
  echo "break covers: $(for w in $(windows); do echo -n "[$(geometry "$w")] "; done)"
  sleep 1.5 # a mirror picture or two reach the cover
  shot 4-break

  # The keys belong to the break screen on its own screen, never to the cover.
  local breakwin
  breakwin=$(window_at "0 0 1920 1080")
  break_focused() { [[ $(xdotool getactivewindow 2>/dev/null) == "$breakwin" ]]; }
  waitfor 3 break_focused || fail "during the break the active window is $(xdotool getactivewindow 2>/dev/null || echo none), not the break screen $breakwin" || return 1
  echo "the break screen $breakwin holds the focus"

  # The second screen unplugged and plugged back during the break: its cover goes, then comes
  # back within a second.
  xrandr --delmonitor XVFB-2 >/dev/null
  waitfor 3 eval '! window_at "1920 0 1280 1024" >/dev/null' || fail "the cover stayed on a screen that went away" || return 1
  local plugged
  plugged=$(date +%s%N)
  xrandr --setmonitor XVFB-2 1280/339x1024/271+1920+0 none >/dev/null
  waitfor 3 covered || fail "the screen added during the break was not covered: $(for w in $(windows); do geometry "$w"; done)" || return 1
  local took=$((($(date +%s%N) - plugged) / 1000000))
  echo "a screen added during the break was covered after ${took} ms"
  ((took <= 1000)) || fail "covering the added screen took ${took} ms" || return 1
  break_focused || fail "the focus left the break screen when the screen came back" || return 1
  shot 4b-break-replugged

  # A break of 2 minutes, then the celebration for up to 60 s, then work again: the window
  # had replaced no page, so it goes away and the cover with it.
  gone() { ! covered && [[ -z $(windows) ]]; }
  waitfor 200 gone || fail "the window did not go back after the break: $(for w in $(windows); do geometry "$w"; done)" || return 1
  echo "after the break: no kibu window on screen"
  shot 5-after-break
  kill -0 "$pid" || fail "kibu ended" || return 1
  echo "PASS: tray icon, popover, heads-up card without focus, both screens covered, window back"
}
export -f inner
export KIBU_E2E_HOME="$home" KIBU_E2E_SHOTS="$shots" KIBU_E2E_SESSION="$session" KIBU_BINARY

DESKTOP_SESSION_WM=openbox DESKTOP_SESSION_FAILSHOT="$shots/session-failure.png" \
  "$session" run -- bash -c inner
