#!/usr/bin/env bash
# Kibu in a Wayland session (sway, two outputs): its StatusNotifierItem registers, Start from
# the tray menu starts the timer, the heads-up card shows in the top-right corner of the first
# output's work area as a layer surface (no window of its own, never focused), the idle service
# reads the compositor's idle time (detection on) and the native host's reading grows while no
# input arrives, and with a one-minute work period the break covers both outputs full screen;
# an output plugged in during the break gets a cover.
# Screenshots are kept under the build folder.
set -euo pipefail

session="$KIBU_SOURCE_DIR/../shared/tools/wayland-session"
[[ -x $session ]] || { echo "SKIP: wayland-session not found at $session"; exit 77; }
[[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }
probe="$KIBU_BINARY_DIR/tests/kibu_idle_probe"
[[ -x $probe ]] || { echo "FAIL: $probe is not built"; exit 1; }

# The session runs Kibu as a user of its own, who may not enter the folder the project is cloned
# in (a home folder or a mktemp -d folder is its owner's alone): that user gets a copy of the
# programs and writes under /tmp, and what it wrote is brought back into the build folder.
artifacts="$KIBU_BINARY_DIR/e2e_artifacts/wayland_session"
rm -rf "$artifacts"
mkdir -p "$artifacts"
home=$(mktemp -d)
shots="$home/shots"
trap 'cp -r "$shots/." "$artifacts/" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/.config/kibu" "$home/Documents" "$shots" "$home/bin"
cp "$KIBU_BINARY" "$probe" "$home/bin/"
# The modules sit next to the program; without Wayland's there would be no card to check.
[[ -f $KIBU_BINARY_DIR/kibu_chime.so ]] && cp "$KIBU_BINARY_DIR/kibu_chime.so" "$home/bin/"
cp "$KIBU_BINARY_DIR/kibu_wayland.so" "$home/bin/"
probe="$home/bin/$(basename "$probe")"
KIBU_BINARY="$home/bin/$(basename "$KIBU_BINARY")"
cat > "$home/.config/kibu/preferences.json" <<'JSON'
{"work_minutes": 1, "break_minutes": 2, "onboarding_done": true, "pause_when_away": true}
JSON
chmod -R a+rwX "$home"
chmod 755 "$home/bin"/*

inner() {
  set -euo pipefail
  export HOME="$KIBU_E2E_HOME" XDG_CONFIG_HOME="$KIBU_E2E_HOME/.config"
  local log="$KIBU_E2E_SHOTS/kibu.log"
  fail() { echo "FAIL: $*"; wayland-session shot "$KIBU_E2E_SHOTS/failure.png" || true; wayland-session windows || true; cat "$log"; return 1; }
  waitfor() {
    local end=$((SECONDS + $1)); shift
    while ((SECONDS < end)); do
      if "$@"; then return 0; fi
      sleep 0.5
    done
    return 1
  }
  "$KIBU_BINARY" >"$log" 2>&1 &
  local pid=$!
  # shellcheck disable=SC2064
  trap "kill $pid 2>/dev/null || true" RETURN

  registered() { [[ -n $(wayland-session tray-items) ]]; }
  waitfor 20 registered || fail "no StatusNotifierItem registered" || return 1
  echo "tray item: $(wayland-session tray-items | head -n1)"

  # The popover that opens at start-up is closed as the user would close it; the heads-up card
  # only shows while the window is free.
  swaymsg '[app_id="app.kibu.Kibu"] kill' >/dev/null
  no_window() { ! wayland-session windows | grep -q '^app.kibu.Kibu '; }
  waitfor 10 no_window || fail "the popover did not close" || return 1
  sleep 0.5
  wayland-session shot "$KIBU_E2E_SHOTS/0-before.png"

  wayland-session tray-click Start
  # The card is the only change inside the first output's work area (the bar is outside it):
  # the bounding box of what changed is the card's place.
  local area
  area=$(swaymsg -t get_workspaces | python3 -c '
import json, sys
w = [w for w in json.load(sys.stdin) if w["output"] == "HEADLESS-1"][0]["rect"]
print(w["x"], w["y"], w["width"], w["height"])')
  read -r ax ay aw ah <<<"$area"
  card=""
  in_corner() {
    wayland-session shot "$KIBU_E2E_SHOTS/1-heads-up.png" || return 1
    card=$(convert "$KIBU_E2E_SHOTS/0-before.png" "$KIBU_E2E_SHOTS/1-heads-up.png" \
      -crop "${aw}x${ah}+${ax}+${ay}" +repage -compose difference -composite \
      -colorspace gray -threshold 2% -format '%@' info: | tr 'x+' '  ')
    local w h x y
    read -r w h x y <<<"$card"
    # Near the corner: the card keeps a small margin from the work area's edges.
    ((w >= 200 && h >= 100 && x + w >= aw - 24 && x + w <= aw && y <= 24 && w < aw / 2))
  }
  waitfor 15 in_corner || fail "no heads-up card in the top-right corner of the first output (changed area: ${card:-none}, work area ${area})" || return 1
  echo "heads-up card (w h x y inside the work area ${area}): $card"
  ! wayland-session windows | grep -q '^app.kibu.Kibu ' || fail "the heads-up card is an ordinary window" || return 1
  # The idle service reads the compositor's idle time once the work countdown runs.
  detection() { grep -q "IdleService: detection on" "$log"; }
  waitfor 15 detection || fail "the idle service never read an idle time" || return 1
  grep -E "NativeHost: idle time from|IdleService: detection on" "$log"
  ! grep -q "idle time unavailable" "$log" || fail "idle time unavailable" || return 1

  # No input arrives in this session: the reading grows.
  local readings
  readings=$("$KIBU_E2E_PROBE" 3 4000 | tr '\n' ' ')
  echo "idle readings 4 s apart: $readings"
  awk '{ exit !($3 > $2 && $3 >= 1) }' <<<"$readings" || fail "the idle time did not grow: $readings" || return 1

  # The break on both outputs.
  covered() { [[ $(wayland-session windows | awk '$6 == 1' | awk '{print $7}' | sort -u | wc -l) -ge 2 ]]; }
  waitfor 80 covered || fail "the break did not cover both outputs" || return 1
  echo "windows during the break:"; wayland-session windows
  sleep 1
  wayland-session shot "$KIBU_E2E_SHOTS/2-break.png"

  # An output plugged in during the break is covered at once. (Taking one away is checked in
  # the X11 session: this sway's headless outputs cannot be unplugged or disabled.)
  swaymsg create_output >/dev/null
  local added
  added=$(swaymsg -t get_outputs | python3 -c 'import json, sys; print(sorted(o["name"] for o in json.load(sys.stdin))[-1])')
  added_covered() { wayland-session windows | awk -v o="$added" '$6 == 1 && $7 == o' | grep -q .; }
  waitfor 15 added_covered || fail "the added output $added was not covered" || return 1
  echo "windows with $added plugged in:"; wayland-session windows
  kill -0 "$pid" || fail "kibu ended" || return 1
  echo "PASS: tray item, Start from the menu, heads-up card in the corner, idle detection on and growing, both outputs covered, an added output covered"
}
export -f inner
export KIBU_E2E_HOME="$home" KIBU_E2E_SHOTS="$shots" KIBU_E2E_PROBE="$probe" KIBU_BINARY

cd "$home"
"$session" run -- bash -c inner
