#!/usr/bin/env bash
# Kibu in a Wayland session (sway, two outputs): its StatusNotifierItem registers, Start from
# the tray menu starts the timer, the idle service reads the compositor's idle time (detection
# on) and the native host's reading grows while no input arrives, and with a one-minute work
# period the break covers both outputs full screen. Screenshots are kept under the build folder.
set -euo pipefail

session="$KIBU_SOURCE_DIR/../shared/tools/wayland-session"
[[ -x $session ]] || { echo "SKIP: wayland-session not found at $session"; exit 77; }
[[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }
probe="$KIBU_BINARY_DIR/tests/kibu_idle_probe"
[[ -x $probe ]] || { echo "FAIL: $probe is not built"; exit 1; }

shots="$KIBU_BINARY_DIR/e2e_artifacts/wayland_session"
rm -rf "$shots"
mkdir -p "$shots"
chmod 777 "$shots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config/kibu" "$home/Documents"
cat > "$home/.config/kibu/preferences.json" <<'JSON'
{"work_minutes": 1, "break_minutes": 2, "onboarding_done": true, "pause_when_away": true}
JSON
chmod -R a+rwX "$home"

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

  wayland-session tray-click Start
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

  # The heads-up card of the one-minute period, then the break on both outputs.
  sleep 2
  wayland-session shot "$KIBU_E2E_SHOTS/1-heads-up.png"
  echo "windows during the final minute:"; wayland-session windows
  covered() { [[ $(wayland-session windows | awk '$6 == 1' | awk '{print $7}' | sort -u | wc -l) -ge 2 ]]; }
  waitfor 80 covered || fail "the break did not cover both outputs" || return 1
  echo "windows during the break:"; wayland-session windows
  sleep 1
  wayland-session shot "$KIBU_E2E_SHOTS/2-break.png"
  kill -0 "$pid" || fail "kibu ended" || return 1
  echo "PASS: tray item, Start from the menu, idle detection on and growing, both outputs covered"
}
export -f inner
export KIBU_E2E_HOME="$home" KIBU_E2E_SHOTS="$shots" KIBU_E2E_PROBE="$probe" KIBU_BINARY

cd "$KIBU_BINARY_DIR"
"$session" run -- bash -c inner
