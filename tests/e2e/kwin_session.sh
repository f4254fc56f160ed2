#!/usr/bin/env bash
# Kibu inside KDE's compositor (KWin on its virtual backend, two outputs, no Plasma panel and so
# no tray), read from KWin itself (its scripting lists the windows, its screenshot interface
# shows them) and from Kibu's accessibility tree:
#   - start-up without a tray host: the timer window stays up and fits the output; a second
#     launch brings it back after Close; Quit from the window's More menu ends Kibu with exit 0;
#   - the idle time comes from the compositor and grows while no input arrives;
#   - the heads-up card shows in the top-right corner of the first output through layer-shell,
#     without a window of its own in KWin's list, while the window the user types in keeps the
#     focus;
#   - a break covers the output there is full screen, and an output plugged in during the break
#     gets its cover;
#   - all of it on a desktop scaled by 1.25 (the windows, the card and the break fit the
#     smaller logical screen).
# KIBU_KWIN_SCALES lists the scales to run (default "1.25"; KIBU_E2E_ALL=1 runs "1 1.25").
# Screenshots are kept under the build folder (e2e_artifacts/kwin_session).
set -euo pipefail

[[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }
kwin=$(command -v kwin_wayland || true)
[[ -n $kwin ]] || { echo "SKIP: kwin_wayland is not installed (kwin-wayland)"; exit 77; }
probe="$KIBU_BINARY_DIR/tests/kibu_idle_probe"
[[ -x $probe ]] || { echo "FAIL: $probe is not built"; exit 1; }
lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib"

artifacts="$KIBU_BINARY_DIR/e2e_artifacts/kwin_session"
rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Debian gives kwin_wayland a file capability, which a sandboxed machine may refuse to execute
# ("Operation not permitted"); a copy has none.
cp "$kwin" "$work/kwin_wayland"

inner() {
  set -euo pipefail
  local work=$KIBU_E2E_WORK shots=$KIBU_E2E_SHOTS
  mkdir -p "$XDG_CONFIG_HOME/kibu" "$HOME/Documents"
  # A threshold far beyond the check's length: no input ever arrives here, and the timer must
  # not pause for it.
  cat >"$XDG_CONFIG_HOME/kibu/preferences.json" <<'JSON'
{"work_minutes": 1, "break_minutes": 2, "onboarding_done": true, "pause_when_away": true, "idle_threshold_minutes": 30}
JSON
  # KWin offers its screenshot and output management interfaces to any client.
  export KWIN_LOG=$work/kwin.log KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
  export QT_LOGGING_RULES="kwin_scripting=true"
  kwin_pid="" kibu_pid="" typing_pid="" log=$shots/kibu.log
  cleanup() {
    set +e # whatever has already gone, the rest is stopped
    [[ -n $kibu_pid ]] && kill "$kibu_pid" 2>/dev/null
    [[ -n $typing_pid ]] && kill "$typing_pid" 2>/dev/null
    [[ -n $kwin_pid ]] && kill "$kwin_pid" 2>/dev/null
    wait 2>/dev/null
    cp "$KWIN_LOG" "$KIBU_E2E_SHOTS/kwin.log" 2>/dev/null
    return 0
  }
  trap cleanup EXIT
  kwin() { /usr/bin/python3 "$KIBU_E2E_LIB/kwin.py" "$@"; }
  atspi() { /usr/bin/python3 "$KIBU_E2E_LIB/atspi.py" "$@"; }
  shot() { kwin shot "$shots/$1.png" && echo "screenshot $1.png"; }
  fail() {
    echo "FAIL: $*"
    kwin shot "$shots/failure.png" || true
    echo "windows:"; kwin windows || true
    [[ -f $log ]] && cat "$log"
    return 1
  }
  waitfor() {
    local end=$((SECONDS + $1)); shift
    while ((SECONDS < end)); do
      if "$@"; then return 0; fi
      sleep 0.5
    done
    return 1
  }

  # KWin, started again when it does not come up (a busy machine may time its start out).
  local try
  for try in 1 2 3; do
    QT_QPA_PLATFORM= "$KIBU_E2E_KWIN" --virtual --width 1920 --height 1080 --output-count 2 \
      --socket kibu-kwin --no-lockscreen >"$KWIN_LOG" 2>&1 &
    kwin_pid=$!
    kwin_up() { [[ -S $XDG_RUNTIME_DIR/kibu-kwin ]] && kwin screens >/dev/null 2>&1; }
    waitfor 30 kwin_up && break
    echo "KWin did not start (try $try)"; tail -n 5 "$KWIN_LOG"
    kill "$kwin_pid" 2>/dev/null; wait "$kwin_pid" 2>/dev/null || true
    kwin_pid=""
    rm -f "$XDG_RUNTIME_DIR"/kibu-kwin*
  done
  [[ -n $kwin_pid ]] || fail "KWin did not start" || return 1
  export WAYLAND_DISPLAY=kibu-kwin XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
  export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  unset DISPLAY
  atspi bus >/dev/null || fail "no accessibility bus" || return 1
  # Outputs are scaled, switched off and on as the display settings do it, over KWin's output
  # management protocol (kscreen-doctor; the virtual backend takes no scale of its own).
  kscreen() { QT_LOGGING_RULES= timeout 20 kscreen-doctor "$@" >>"$shots/kscreen-doctor.log" 2>&1; }
  local scale=$KIBU_E2E_SCALE logical
  logical=$(awk -v s="$scale" 'BEGIN { printf "%d", 1920 / s }')
  second_output=(output.Virtual-1.scale."$scale" output.Virtual-1.position."$logical",0)
  if [[ $scale != 1 ]]; then
    kscreen output.Virtual-0.scale."$scale" "${second_output[@]}" || fail "kscreen-doctor could not scale the outputs" || return 1
  fi
  scaled() { [[ $(kwin screens | head -n1) == "0 0 $logical "* ]]; }
  waitfor 10 scaled || fail "the outputs are not at scale $scale: $(kwin screens | tr '\n' ';')" || return 1
  local screens
  screens=$(kwin screens)
  echo "outputs at scale $scale (logical X Y W H):"; echo "$screens"
  local s0 s1
  s0=$(sed -n 1p <<<"$screens"); s1=$(sed -n 2p <<<"$screens")
  [[ -n $s1 ]] || fail "KWin has fewer than two outputs" || return 1

  kibu_windows() { kwin windows | awk '$1 == "app.kibu.Kibu"'; }
  # Inside the output ($1: "X Y W H"): the window line's X Y W H ($2).
  inside() {
    local ox oy ow oh x y w h
    read -r ox oy ow oh <<<"$1"; read -r x y w h <<<"$2"
    ((x >= ox && y >= oy && x + w <= ox + ow && y + h <= oy + oh))
  }

  # 1. Start-up without a tray: the timer window is up and fits the first output.
  "$KIBU_BINARY" >"$log" 2>&1 &
  kibu_pid=$!
  popover() { kibu_windows | awk '$6 == 0' | grep -q .; }
  waitfor 30 popover || fail "no Kibu window at start-up without a tray" || return 1
  atspi wait Start --role "push button" --showing --timeout 20 >/dev/null ||
    fail "the window shows no Start button" || return 1
  local win
  win=$(kibu_windows | awk '$6 == 0 {print $2, $3, $4, $5; exit}')
  echo "window at start-up: $win"
  inside "$s0" "$win" || fail "the window ($win) does not fit the first output ($s0)" || return 1
  shot 0-start-up
  atspi press Close --role "push button" >/dev/null || fail "no Close button" || return 1
  gone() { ! popover; }
  waitfor 10 gone || fail "Close did not put the window away" || return 1
  kill -0 "$kibu_pid" || fail "Close ended Kibu" || return 1
  # A second launch hands over, ends with 0 and the window is back.
  timeout 20 "$KIBU_BINARY" >"$shots/second-launch.log" 2>&1 ||
    fail "the second launch ended with $?: $(cat "$shots/second-launch.log")" || return 1
  waitfor 10 popover || fail "the second launch did not bring the window back" || return 1
  echo "second launch: the window is back at $(kibu_windows | awk '$6 == 0 {print $2, $3, $4, $5; exit}')"
  # Quit from the window's More menu ends Kibu with exit code 0.
  atspi menu More --role "push button" --item Quit >/dev/null || fail "no Quit in the More menu" || return 1
  ended() { ! kill -0 "$kibu_pid" 2>/dev/null; }
  waitfor 15 ended || fail "Quit did not end Kibu" || return 1
  local rc=0
  wait "$kibu_pid" || rc=$?
  kibu_pid=""
  ((rc == 0)) || fail "Kibu ended with exit code $rc after Quit" || return 1
  echo "Quit from the More menu: exit code 0"

  # 2. The second output switched off; Kibu again, its window put away, the user typing in
  # another window; the timer started from the command line.
  kscreen output.Virtual-1.disable || fail "kscreen-doctor could not switch the second output off" || return 1
  one_output() { [[ $(kwin screens | wc -l) == 1 ]]; }
  waitfor 10 one_output || fail "the second output stayed on" || return 1
  "$KIBU_BINARY" >>"$log" 2>&1 &
  kibu_pid=$!
  waitfor 30 popover || fail "no Kibu window at the second start" || return 1
  atspi press Close --role "push button" --timeout 20 >/dev/null || fail "no Close button" || return 1
  waitfor 10 gone || fail "Close did not put the window away" || return 1
  GDK_BACKEND=wayland /usr/bin/python3 "$KIBU_E2E_LIB/typing_window.py" typing >/dev/null 2>&1 &
  typing_pid=$!
  typing_active() { kwin windows | awk '$8 == 1 && $NF == "typing"' | grep -q .; }
  waitfor 20 typing_active || fail "the typing window did not take the focus" || return 1
  sleep 0.5
  shot 1-before
  timeout 20 "$KIBU_BINARY" start || fail "kibu start ended with $?" || return 1

  # The heads-up card: the only change on the desktop, in the first output's top-right corner.
  local card=""
  read -r _ _ sw _ <<<"$s0"
  in_corner() {
    shot 2-heads-up >/dev/null || return 1
    # The screenshot is in device pixels: the bounding box of what changed, in logical ones.
    card=$(convert "$shots/1-before.png" "$shots/2-heads-up.png" -compose difference -composite \
      -colorspace gray -threshold 2% -format "%@ %w" info: | tr 'x+' '  ' |
      awk -v lw="$sw" '{ f = $5 / lw; printf "%d %d %d %d", $1 / f, $2 / f, $3 / f, $4 / f }')
    local w h x y
    read -r w h x y <<<"$card"
    # Near the corner: the card keeps a small margin from the output's edges.
    ((w >= 200 && h >= 100 && x + w >= sw - 40 && x + w <= sw + 1 && y <= 40 && w < sw / 2))
  }
  waitfor 20 in_corner || fail "no heads-up card in the top-right corner of the first output (changed area: ${card:-none})" || return 1
  echo "heads-up card (w h x y): $card"
  ! popover || fail "the heads-up card is an ordinary window in KWin's list" || return 1
  typing_active || fail "the heads-up card took the focus from the typing window" || return 1

  # The idle time from the compositor, growing while no input arrives.
  local readings
  readings=$("$KIBU_E2E_PROBE" 3 3000 | tr '\n' ' ')
  echo "idle readings 3 s apart: $readings"
  awk '{ exit !($3 > $1 && $3 >= 1) }' <<<"$readings" || fail "the idle time did not grow: $readings" || return 1

  # 3. The break covers the output full screen, at its size; the second output switched on
  # during the break gets its cover.
  covers() { kibu_windows | awk '$6 == 1 {print $2, $3, $4, $5}'; }
  first_covered() { covers | grep -qx "$s0"; }
  waitfor 80 first_covered || fail "the break did not cover the output ($s0)" || return 1
  echo "windows during the break:"; kibu_windows
  sleep 1
  shot 3-break
  kscreen output.Virtual-1.enable "${second_output[@]}" || fail "kscreen-doctor could not switch the second output on" || return 1
  both_covered() { first_covered && covers | grep -qx "$s1"; }
  waitfor 15 both_covered || fail "the output switched on during the break ($s1) got no cover" || return 1
  echo "windows with the second output on again:"; kibu_windows
  sleep 1
  shot 4-break-output-added
  kill -0 "$kibu_pid" || fail "Kibu ended" || return 1
  echo "PASS at scale $scale: no-tray start-up, second launch, Quit (exit 0), heads-up card in the corner, idle time growing, the break covering, an output switched on during the break covered"
}
export -f inner

export KIBU_E2E_LIB="$lib" KIBU_E2E_PROBE="$probe" KIBU_E2E_KWIN="$work/kwin_wayland" KIBU_BINARY
scales=${KIBU_KWIN_SCALES:-1.25}
[[ ${KIBU_E2E_ALL:-0} == 1 ]] && scales="1 1.25"
status=0
for scale in $scales; do
  (
    export KIBU_E2E_SCALE=$scale KIBU_E2E_WORK="$work/scale-$scale"
    export KIBU_E2E_SHOTS="$artifacts/scale-$scale"
    mkdir -p "$KIBU_E2E_SHOTS"
    # The session bus starts the accessibility bus with its own environment: a runtime folder of
    # this check's own keeps that bus apart from other sessions'.
    export XDG_RUNTIME_DIR=$KIBU_E2E_WORK/run HOME=$KIBU_E2E_WORK/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    start=$SECONDS
    rc=0
    dbus-run-session -- bash -c inner || rc=$?
    echo "KWin check at scale $scale: $((SECONDS - start)) s"
    exit "$rc"
  ) || status=1
done
exit "$status"
