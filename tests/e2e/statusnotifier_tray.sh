#!/usr/bin/env bash
# The tray under a StatusNotifierItem host: in the desktop session, xfce4-panel's status tray
# takes trayer's place. Kibu's icon registers with the panel's watcher and shows on the panel,
# a left click on it opens the popover, and Start in its menu starts the timer (the tooltip
# turns into the countdown). Screenshots are kept under the build folder.
set -euo pipefail

session="$KIBU_SOURCE_DIR/tests/e2e/tools/desktop-session"
command -v xfce4-panel >/dev/null || { echo "SKIP: xfce4-panel missing"; exit 77; }
[[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }

shots="$KIBU_BINARY_DIR/e2e_artifacts/statusnotifier_tray"
rm -rf "$shots"
mkdir -p "$shots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chmod 755 "$home"
mkdir -p "$home/.config/kibu" "$home/Documents" "$home/.config/xfce4/xfconf/xfce-perchannel-xml"
cat > "$home/.config/kibu/preferences.json" <<'JSON'
{"work_minutes": 25, "onboarding_done": true, "pause_when_away": false}
JSON
# One panel along the top of the primary screen with nothing on it but the status tray.
cat > "$home/.config/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML

inner() {
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11 HOME="$KIBU_E2E_HOME"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  command -v xdotool >/dev/null || { echo "SKIP: xdotool missing"; return 77; }
  fail() { echo "FAIL: $*"; "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/failure.png" || true; cat "$KIBU_E2E_SHOTS/kibu.log"; return 1; }
  waitfor() {
    local end=$((SECONDS + $1)); shift
    while ((SECONDS < end)); do
      if "$@"; then return 0; fi
      sleep 0.25
    done
    return 1
  }
  bus() { dbus-send --session --print-reply "$@" 2>/dev/null; }

  # This session's trayer gives way, so the panel's tray is the only one.
  local p
  for p in $(pgrep -x trayer || true); do
    if tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then
      kill "$p"
    fi
  done
  # The panel's settings service reads this session's configuration.
  dbus-update-activation-environment HOME XDG_CONFIG_HOME
  xfce4-panel --disable-wm-check >"$KIBU_E2E_SHOTS/panel.log" 2>&1 &
  local panel=$!
  watcher_up() {
    bus --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
      org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
      string:IsStatusNotifierHostRegistered | grep -q 'boolean true'
  }
  waitfor 30 watcher_up || fail "xfce4-panel's status tray did not come up" || return 1

  "$KIBU_BINARY" >"$KIBU_E2E_SHOTS/kibu.log" 2>&1 &
  local pid=$!
  # shellcheck disable=SC2064
  trap "kill $pid $panel 2>/dev/null || true" RETURN

  # The icon is a StatusNotifierItem: the watcher lists it.
  items() {
    bus --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
      org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
      string:RegisteredStatusNotifierItems | grep -o '"[^"]*"' | tr -d '"'
  }
  registered() { [[ -n $(items) ]]; }
  waitfor 20 registered || fail "kibu registered no StatusNotifierItem" || return 1
  local item
  item=$(items | head -n1)
  echo "status notifier item: $item"
  ! grep -q "no system tray found" "$KIBU_E2E_SHOTS/kibu.log" || fail "kibu found no tray" || return 1

  # Where the panel draws it: the panel's only plugin, at its left end.
  local panelwin="" x y w X=0 Y=0 WIDTH=0 HEIGHT=0
  for w in $(xdotool search --onlyvisible --class xfce4-panel 2>/dev/null || true); do
    read -r x y width height < <(xdotool getwindowgeometry --shell "$w" | awk -F= '
      /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}')
    if ((width > WIDTH)); then panelwin=$w X=$x Y=$y WIDTH=$width HEIGHT=$height; fi
  done
  [[ -n $panelwin ]] || fail "no panel window" || return 1
  x=$((X + 15)) y=$((Y + HEIGHT / 2))
  "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/1-panel.png" "400x${HEIGHT}+${X}+${Y}"
  echo "panel at $X,$Y ${WIDTH}x${HEIGHT}; icon clicked at $x,$y"

  geometry() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '
      /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}'
  }
  windows() {
    local win
    for win in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      read -r _ _ w _ < <(geometry "$win")
      [[ ${w:-0} -ge 100 ]] && echo "$win"
    done
    return 0
  }
  shown() { [[ -n $(windows) ]]; }
  # Start-up shows the timer page; a left click on the icon puts it away, the next brings it back.
  waitfor 10 shown || fail "no popover at start-up" || return 1
  xdotool mousemove --sync "$x" "$y" click 1
  waitfor 5 eval '! shown' || fail "a left click on the icon did not put the popover away" || return 1
  xdotool mousemove --sync "$x" "$y" click 1
  waitfor 5 shown || fail "a left click on the icon did not open the popover" || return 1
  echo "popover at $(geometry "$(windows | head -n1)")"
  "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/2-popover.png"
  xdotool mousemove --sync "$x" "$y" click 1
  waitfor 5 eval '! shown' || fail "the popover did not hide" || return 1

  # The menu through the panel: a right click, then its first entry, "Start".
  tooltip() {
    bus --dest="${item%%/*}" "/${item#*/}" org.freedesktop.DBus.Properties.Get \
      string:org.kde.StatusNotifierItem string:ToolTip | tr '\n' ' '
  }
  echo "tooltip before: $(tooltip | grep -o 'string "[^"]*"' | tail -n1)"
  xdotool mousemove --sync "$x" "$y" click 3
  sleep 1
  "$KIBU_E2E_SESSION" shot "$KIBU_E2E_SHOTS/3-menu.png"
  xdotool key Down Return
  counting() { tooltip | grep -q 'Kibu · 2[45]:'; }
  waitfor 10 counting || fail "Start in the tray menu did not start the timer: $(tooltip)" || return 1
  echo "tooltip after Start: $(tooltip | grep -o 'string "[^"]*"' | tail -n1)"
  kill -0 "$pid" || fail "kibu ended" || return 1
  echo "PASS: StatusNotifierItem on xfce4-panel, left click toggles the popover, menu Start starts the timer"
}
export -f inner
export KIBU_E2E_HOME="$home" KIBU_E2E_SHOTS="$shots" KIBU_E2E_SESSION="$session" KIBU_BINARY

source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
export DESKTOP_SESSION_WM=openbox DESKTOP_SESSION_FAILSHOT="$shots/session-failure.png"
session_run inner
