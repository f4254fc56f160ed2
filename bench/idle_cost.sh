#!/usr/bin/env bash
# What Kibu costs while it sits in the tray with its timer running and its window hidden, next
# to a minimal Qt tray program with a one-second timer (the floor, kibu_tray_floor), alone and
# with its icon changed four times a second as Kibu's is while the timer runs.
#
#   bench/idle_cost.sh [BUILD_DIR]        (default: build; needs kibu and kibu_tray_floor built)
#
# Over IDLE_SECONDS (60) it prints each program's resident memory, CPU time as a share of one
# core, wake-ups a minute (voluntary context switches of all its threads: each is a sleep that
# ends in a wake-up), preemptions a minute (involuntary switches: what other load on the machine
# takes, shown apart as it says little about the program) and, for Kibu, how often the
# preferences file was written (per hour). Then Kibu runs on for SOAK_MINUTES (30; 0 skips it)
# and the growth of its resident memory after the first minute is printed. The budgets are
# printed beside the figures; the script reports and never fails on them (a shared machine is
# noisy). It runs inside ../shared/tools/desktop-session, found next to the source tree.
# EYE_RESTS=1 measures Kibu with eye rests on (every 20 minutes, so none comes up while it is
# measured: the figures show what waiting for one costs).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=$(realpath "${1:-build}")
session=$(realpath -m ../shared/tools/desktop-session)
[[ -x $session ]] || { echo "idle_cost: desktop-session not found at $session" >&2; exit 2; }
for program in kibu bench/kibu_tray_floor; do
  [[ -x $build/$program ]] || { echo "idle_cost: build $build/$program first" >&2; exit 2; }
done
export IDLE_SECONDS=${IDLE_SECONDS:-60} SOAK_MINUTES=${SOAK_MINUTES:-30}
export KIBU_BENCH_BUILD=$build KIBU_BENCH_SESSION=$session
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KIBU_BENCH_HOME=$home

inner() {
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11 HOME=$KIBU_BENCH_HOME
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  mkdir -p "$XDG_CONFIG_HOME/kibu" "$HOME/Documents"
  local prefs=$XDG_CONFIG_HOME/kibu/preferences.json
  if [[ ${EYE_RESTS:-0} == 1 ]]; then
    echo '{"onboarding_done": true, "pause_when_away": false, "eye_rest_enabled": true}' >"$prefs"
  else
    echo '{"onboarding_done": true, "pause_when_away": false}' >"$prefs"
  fi
  local hz
  hz=$(getconf CLK_TCK)

  # utime+stime ticks, voluntary and involuntary context switches of all threads, resident kB.
  sample() {
    local pid=$1 ticks switches=0 preempted=0 rss task counts
    ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    for task in /proc/"$pid"/task/*/status; do
      counts=$(awk '/^voluntary_ctxt_switches/ {v = $2} /^nonvoluntary_ctxt_switches/ {n = $2}
        END {print v + 0, n + 0}' "$task" 2>/dev/null || echo "0 0")
      switches=$((switches + ${counts% *})) preempted=$((preempted + ${counts#* }))
    done
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    echo "$ticks $switches $preempted $rss"
  }
  # Measures $1 for IDLE_SECONDS; with $2, counts the new versions of that file meanwhile.
  measure() {
    local pid=$1 file=${2:-} t0 s0 p0 r0 t1 s1 p1 r1 writes=0 end marker=$KIBU_BENCH_HOME/seen
    read -r t0 s0 p0 r0 < <(sample "$pid")
    [[ -n $file ]] && touch -r "$file" "$marker"
    end=$((SECONDS + IDLE_SECONDS))
    while ((SECONDS < end)); do
      sleep 0.1
      # A new version of the file is newer than the last one seen. Tested by the shell itself:
      # a program started ten times a second would load the machine beside the one measured.
      if [[ -n $file && $file -nt $marker ]]; then
        writes=$((writes + 1))
        touch -r "$file" "$marker"
      fi
    done
    read -r t1 s1 p1 r1 < <(sample "$pid")
    awk -v dt=$((t1 - t0)) -v ds=$((s1 - s0)) -v dp=$((p1 - p0)) -v rss="$r1" -v hz="$hz" \
      -v secs="$IDLE_SECONDS" \
      -v writes="$writes" -v file="$file" 'BEGIN {
        printf "  resident memory  %6.1f MB\n", rss / 1024
        printf "  CPU              %6.3f %% of a core\n", 100 * dt / hz / secs
        printf "  wake-ups         %6.0f a minute\n", ds * 60 / secs
        printf "  preempted        %6.0f a minute (load on the machine)\n", dp * 60 / secs
        if (file != "") printf "  preferences      %6.0f writes an hour\n", writes * 3600 / secs
      }'
  }
  tray_line() { "$KIBU_BENCH_SESSION" tray | grep -i "$1" | head -n1; }
  waitfor() {
    local end=$((SECONDS + $1)); shift
    until "$@"; do ((SECONDS < end)) || return 1; sleep 0.25; done
  }

  # The floor, then the same with an icon that changes four times a second.
  local floor flags
  for flags in "" --frames; do
    # Drawn the way Kibu draws (it turns Qt's shared-memory images off for itself).
    QT_XCB_NO_MITSHM=1 "$KIBU_BENCH_BUILD/bench/kibu_tray_floor" $flags >/dev/null 2>&1 &
    floor=$!
    waitfor 20 tray_line floor >/dev/null || echo "  (the floor's icon did not dock)"
    sleep 5
    if [[ -z $flags ]]; then
      echo "floor: a minimal Qt tray program with a one-second timer, over ${IDLE_SECONDS} s"
    else
      echo "floor with frames: the same, its icon changed 4 times a second, over ${IDLE_SECONDS} s"
    fi
    measure "$floor"
    kill "$floor"; wait "$floor" 2>/dev/null || true
  done

  # Kibu: started from its tray menu, its window put away with a click on the icon.
  local started=$SECONDS
  "$KIBU_BENCH_BUILD/kibu" >"$HOME/kibu.log" 2>&1 &
  local kibu=$!
  waitfor 30 tray_line kibu >/dev/null || { echo "Kibu's icon did not dock"; cat "$HOME/kibu.log"; return 1; }
  sleep 2
  local win x y rest
  read -r win x y rest < <(tray_line kibu)
  xdotool mousemove --sync "$x" "$y" click 1 # the start-up popover goes
  sleep 1
  xdotool mousemove --sync "$x" "$y" click 3
  sleep 1
  xdotool key Down Return # "Start"
  xdotool mousemove 10 10
  sleep 10
  if xdotool search --onlyvisible --pid "$kibu" >/dev/null 2>&1 &&
    [[ -n $(xdotool search --onlyvisible --pid "$kibu" | while read -r w; do xdotool getwindowgeometry "$w" | grep -E 'Geometry: [0-9]{3,}x'; done) ]]; then
    echo "  (a Kibu window is still on screen)"
  fi
  echo "kibu: timer running, window hidden, over ${IDLE_SECONDS} s"
  measure "$kibu" "$prefs"
  echo "  budgets: at most 320 wake-ups a minute, 0.15 % of a core, 36 MB resident"

  if ((SOAK_MINUTES > 0)); then
    local first last
    first=$(awk '/^VmRSS/ {print $2}' "/proc/$kibu/status")
    local rest=$((started + SOAK_MINUTES * 60 - SECONDS))
    ((rest <= 0)) || sleep "$rest"
    last=$(awk '/^VmRSS/ {print $2}' "/proc/$kibu/status")
    awk -v a="$first" -v b="$last" -v m="$SOAK_MINUTES" 'BEGIN {
      printf "soak: %d minutes, resident memory %.1f MB after the first minute, %.1f MB at the end: growth %+.2f MB (budget: under 1 MB)\n", m, a / 1024, b / 1024, (b - a) / 1024 }'
  fi
  kill "$kibu"; wait "$kibu" 2>/dev/null || true
}
export -f inner
"$session" run -- bash -c inner
