#!/usr/bin/env bash
# Kibu inside GNOME Shell (headless, two virtual monitors of different sizes, no tray: plain
# GNOME has none without an extension), read from the shell itself (its Eval lists the windows
# and its screenshot interface shows them, both open in its unsafe mode) and from Kibu's
# accessibility tree:
#   - start-up without a tray host: the first-run walk's last card says where Kibu lives (its
#     window, not a tray), the window stays up after it and fits the first monitor; a second
#     launch brings it back after Close; Quit from the window's More menu ends Kibu with exit
#     code 0;
#   - the idle time comes from the compositor (Mutter's idle monitor) and grows while no input
#     arrives;
#   - the heads-up goes out as the shell's own notification (no layer-shell here: a card would be
#     a window that the shell places and focuses) while the window the user types in keeps the
#     focus; its Start now starts the break;
#   - a break covers the monitor full screen, and a monitor switched on during the break gets
#     its cover at its own size.
# Screenshots are kept under the build folder (e2e_artifacts/gnome_session).
set -euo pipefail

[[ -x $KIBU_BINARY ]] || { echo "FAIL: $KIBU_BINARY is not built"; exit 1; }
command -v gnome-shell >/dev/null || { echo "SKIP: gnome-shell is not installed"; exit 77; }
probe="$KIBU_BINARY_DIR/tests/kibu_idle_probe"
[[ -x $probe ]] || { echo "FAIL: $probe is not built"; exit 1; }
lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib"

artifacts="$KIBU_BINARY_DIR/e2e_artifacts/gnome_session"
rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inner() {
  set -euo pipefail
  local shots=$KIBU_E2E_SHOTS
  mkdir -p "$XDG_CONFIG_HOME/kibu" "$HOME/Documents"
  # A first run: no preferences yet.
  shell_pid="" system_bus_pid="" kibu_pid="" typing_pid="" log=$shots/kibu.log
  cleanup() {
    set +e # whatever has already gone, the rest is stopped
    local pid
    [[ -n $shell_pid ]] && stop_shell
    for pid in "$kibu_pid" "$typing_pid" "$system_bus_pid"; do
      [[ -n $pid ]] && kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    return 0
  }
  trap cleanup EXIT
  gnome() { /usr/bin/python3 "$KIBU_E2E_LIB/gnome.py" "$@"; }
  atspi() { /usr/bin/python3 "$KIBU_E2E_LIB/atspi.py" "$@"; }
  shot() { gnome shot "$shots/$1.png" && echo "screenshot $1.png"; }
  fail() {
    echo "FAIL: $*"
    gnome shot "$shots/failure.png" || true
    echo "windows:"; gnome windows || true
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

  # The shell looks for logind on the system bus at start-up and stops without an answer: a
  # bus of its own stands in for the system's (one with no services, so the look-up fails
  # quickly and the shell goes on).
  local address
  address=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 \
    --address="unix:path=$XDG_RUNTIME_DIR/system_bus_socket")
  system_bus_pid=$(sed -n 2p <<<"$address")
  export DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p <<<"$address")

  # The shell with the processes it forked: a child that hangs between fork and exec (seen
  # once at start-up on a busy machine) holds the shell's main loop until it goes.
  stop_shell() {
    local children
    children=$(pgrep -P "$shell_pid" || true)
    kill "$shell_pid" $children 2>/dev/null || true
    wait "$shell_pid" 2>/dev/null || true
    shell_pid=""
  }
  # The shell, started again when it does not come up (a busy machine may time its start out)
  # or stops answering during its start-up.
  local try
  for try in 1 2 3; do
    gnome-shell --headless --wayland --no-x11 --unsafe-mode --wayland-display kibu-gnome \
      --virtual-monitor 1920x1080 --virtual-monitor 1280x1024 >"$shots/gnome-shell.log" 2>&1 &
    shell_pid=$!
    shell_up() { [[ -S $XDG_RUNTIME_DIR/kibu-gnome ]] && gnome ready; }
    waitfor 45 shell_up && break
    echo "GNOME Shell did not start (try $try)"; tail -n 5 "$shots/gnome-shell.log"
    stop_shell
    rm -f "$XDG_RUNTIME_DIR"/kibu-gnome*
  done
  [[ -n $shell_pid ]] || fail "GNOME Shell did not start" || return 1
  # The shell opens on its overview, which the user leaves first.
  gnome eval "Main.overview.hide(); true" >/dev/null
  export WAYLAND_DISPLAY=kibu-gnome XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
  export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GDK_BACKEND=wayland
  unset DISPLAY
  atspi bus >/dev/null || fail "no accessibility bus" || return 1
  local screens s0 s1
  screens=$(gnome screens)
  echo "monitors (X Y W H):"; echo "$screens"
  s0=$(sed -n 1p <<<"$screens"); s1=$(sed -n 2p <<<"$screens")
  [[ -n $s1 ]] || fail "the shell has fewer than two monitors" || return 1

  kibu_windows() { gnome windows | awk '$1 == "app.kibu.Kibu"'; }
  # Inside the monitor ($1: "X Y W H"): the window line's X Y W H ($2).
  inside() {
    local ox oy ow oh x y w h
    read -r ox oy ow oh <<<"$1"; read -r x y w h <<<"$2"
    ((x >= ox && y >= oy && x + w <= ox + ow && y + h <= oy + oh))
  }

  # 1. A first start without a tray: the walk, typed and pressed through as a user does; its
  # last card says where Kibu lives, and the window stays up after it.
  "$KIBU_BINARY" >"$log" 2>&1 &
  kibu_pid=$!
  popover() { kibu_windows | awk '$6 == 0' | grep -q .; }
  waitfor 30 popover || fail "no Kibu window at start-up without a tray" || return 1
  atspi press "Sounds good →" --role "push button" --timeout 20 >/dev/null ||
    fail "the walk did not open on its first card" || return 1
  atspi wait "What's your name?" >/dev/null || fail "no name card" || return 1
  gnome keys B o
  can_continue() { [[ $(atspi states Continue --role "push button") == *enabled* ]]; }
  waitfor 10 can_continue || fail "the typed name did not reach the name card" || return 1
  atspi press Continue --role "push button" >/dev/null
  atspi wait "How long do you like to focus?" >/dev/null || fail "no rhythm card" || return 1
  atspi press Continue --role "push button" >/dev/null
  atspi wait "Water and smart pause" >/dev/null || fail "no extras card" || return 1
  atspi press Continue --role "push button" >/dev/null
  atspi wait "You're all set, Bo" >/dev/null || fail "no closing card" || return 1
  atspi wait "Find Settings any time behind the gear in Kibu's window. Start Kibu again to bring the window back." \
    >/dev/null || fail "the closing card does not say where Kibu lives without a tray" || return 1
  shot 0-all-set
  atspi press "Let's go, Bo! 🎉" --role "push button" >/dev/null || fail "no button to end the walk" || return 1
  atspi wait Pause --role "push button" --showing --timeout 10 >/dev/null ||
    fail "the timer page did not follow the walk" || return 1
  sleep 1.5
  popover || fail "without a tray the window must stay up after the walk" || return 1
  local win
  win=$(kibu_windows | awk '$6 == 0 {print $2, $3, $4, $5; exit}')
  echo "window at start-up: $win"
  inside "$s0" "$win" || fail "the window ($win) does not fit the first monitor ($s0)" || return 1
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
  # From here on a one-minute work period and a threshold for absence far beyond the check's
  # length: no input arrives from here on, and the timer must not pause for it.
  cat >"$XDG_CONFIG_HOME/kibu/preferences.json" <<'JSON'
{"work_minutes": 1, "break_minutes": 2, "onboarding_done": true, "pause_when_away": true, "idle_threshold_minutes": 30}
JSON

  # 2. The second monitor switched off; Kibu again, its window put away, the user typing in
  # another window; the timer started from the command line.
  gnome monitors 1 || fail "the second monitor could not be switched off" || return 1
  one_monitor() { [[ $(gnome screens | wc -l) == 1 ]]; }
  waitfor 10 one_monitor || fail "the second monitor stayed on" || return 1
  "$KIBU_BINARY" >>"$log" 2>&1 &
  kibu_pid=$!
  waitfor 30 popover || fail "no Kibu window at the second start" || return 1
  atspi press Close --role "push button" --timeout 20 >/dev/null || fail "no Close button" || return 1
  waitfor 10 gone || fail "Close did not put the window away" || return 1
  /usr/bin/python3 "$KIBU_E2E_LIB/typing_window.py" typing >/dev/null 2>&1 &
  typing_pid=$!
  typing_focused() { gnome windows | awk '$8 == 1 && $NF == "typing"' | grep -q .; }
  waitfor 20 typing_focused || fail "the typing window did not take the focus" || return 1
  timeout 20 "$KIBU_BINARY" start || fail "kibu start ended with $?" || return 1

  # The heads-up: the shell's notification with the card's buttons, no Kibu window, the focus
  # left where it was.
  local notice="Break in 1:00|Finish your thought, then we'll stretch together.|Got it,Start now"
  noticed() { gnome notices | grep -qxF "Kibu|$notice"; }
  waitfor 15 noticed || fail "no heads-up notification (the shell lists: $(gnome notices | tr '\n' ';'))" || return 1
  sleep 1
  shot 2-heads-up
  ! popover || fail "the heads-up came as a window" || return 1
  typing_focused || fail "the heads-up took the focus from the typing window" || return 1
  echo "heads-up notification: $notice; the typing window kept the focus"

  # The idle time from the compositor, growing while no input arrives.
  local readings
  readings=$("$KIBU_E2E_PROBE" 3 3000 | tr '\n' ' ')
  echo "idle readings 3 s apart: $readings"
  awk '{ exit !($3 > $1 && $3 >= 1) }' <<<"$readings" || fail "the idle time did not grow: $readings" || return 1

  # 3. Start now on the notification: the break covers the monitor full screen and the
  # notification is gone; the second monitor, switched on during the break, gets its cover at
  # its own size.
  gnome click "Break in 1:00" "Start now" || fail "no Start now on the notification" || return 1
  covers() { kibu_windows | awk '$6 == 1 {print $2, $3, $4, $5}'; }
  first_covered() { covers | grep -qx "$s0"; }
  waitfor 20 first_covered || fail "the break did not cover the monitor ($s0)" || return 1
  ! noticed || fail "the heads-up notification stayed during the break" || return 1
  echo "windows during the break:"; kibu_windows
  sleep 1
  shot 3-break
  gnome monitors 2 || fail "the second monitor could not be switched on" || return 1
  both_covered() { first_covered && covers | grep -qx "$s1"; }
  waitfor 15 both_covered || fail "the monitor switched on during the break ($s1) got no cover" || return 1
  echo "windows with the second monitor on again:"; kibu_windows
  sleep 1
  shot 4-break-monitor-added
  kill -0 "$kibu_pid" || fail "Kibu ended" || return 1
  echo "PASS: no-tray first run (the closing card's words, the window kept), second launch, Quit (exit 0), heads-up as the shell's notification without the focus, idle time growing, Start now covers the monitor, a monitor switched on during the break covered"
}
export -f inner

export KIBU_E2E_SHOTS="$artifacts" KIBU_E2E_LIB="$lib" KIBU_E2E_PROBE="$probe" KIBU_BINARY
# A home and runtime folder of the check's own, set before the session bus starts: the buses it
# starts (the accessibility bus) take their places from its environment.
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
start=$SECONDS
status=0
dbus-run-session -- bash -c inner || status=$?
echo "GNOME check: $((SECONDS - start)) s"
exit "$status"
