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
# noisy). It runs inside the tests' desktop session (tests/e2e/tools/desktop-session).
# EYE_RESTS=1 measures Kibu with eye rests on (every 20 minutes, so none comes up while it is
# measured: the figures show what waiting for one costs).
#
# Before that, Kibu's way to the tray: the time from its launch to its icon docked in the tray,
# with an empty history and with ten years of it in the documents folder (written by
# kibu_decade_history), and its resident memory 5 s after each launch (TRAY_REPEATS launches of
# each, 5 by default, and their medians). And before its resting measurement, Kibu shows its
# popover, its stats window and a break once each and puts them away; the break (taken from the
# tray's timer, one 1920x1080 screen) is measured over BREAK_SECONDS (60): Kibu's CPU, the X
# server's CPU for it (every repaint goes over the socket), the wake-ups of all Kibu's threads,
# its resident memory and its growth; and its resident memory 60 s after the break.
# FLOOR=0 leaves the floor out. KIBU_BENCH_SMAPS=FILE writes where Kibu's resident memory lies at
# rest (kB a mapping, largest first) to FILE.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=$(realpath "${1:-build}")
session=$(realpath -m tests/e2e/tools/desktop-session)
[[ -x $session ]] || { echo "idle_cost: desktop-session not found at $session" >&2; exit 2; }
for program in kibu bench/kibu_tray_floor; do
  [[ -x $build/$program ]] || { echo "idle_cost: build $build/$program first" >&2; exit 2; }
done
[[ -x $build/bench/kibu_decade_history ]] ||
  { echo "idle_cost: build $build/bench/kibu_decade_history first" >&2; exit 2; }
export IDLE_SECONDS=${IDLE_SECONDS:-60} SOAK_MINUTES=${SOAK_MINUTES:-30}
export BREAK_SECONDS=${BREAK_SECONDS:-60} TRAY_REPEATS=${TRAY_REPEATS:-5} FLOOR=${FLOOR:-1}
# The break is measured on one 1920x1080 screen.
export DESKTOP_SESSION_SCREENS=${DESKTOP_SESSION_SCREENS:-1920x1080}
export KIBU_BENCH_CLOCK=$PWD/bench/idle/tray_clock.py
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
  # Two-minute breaks: the one measured is over soon after its minute.
  if [[ ${EYE_RESTS:-0} == 1 ]]; then
    echo '{"onboarding_done": true, "pause_when_away": false, "break_minutes": 2, "eye_rest_enabled": true}' >"$prefs"
  else
    echo '{"onboarding_done": true, "pause_when_away": false, "break_minutes": 2}' >"$prefs"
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
  # The X server of this session: the one listening on its socket.
  xserver() {
    local n=${DISPLAY#*:}
    n=${n%.*}
    ss -xlpH 2>/dev/null | awk -v s="X11-unix/X$n" 'substr($5, length($5) - length(s) + 1) == s' |
      grep -o 'pid=[0-9]*' | head -n1 | cut -d= -f2
  }
  # A break taken from the tray's timer ("kibu break"), measured over BREAK_SECONDS once its
  # screen is up, then skipped where the break mode allows it, else waited out.
  break_cost() {
    local pid=$1 x t0 s0 p0 r0 t1 s1 p1 r1 xt0 xt1 answer
    x=$(xserver)
    "$KIBU_BENCH_BUILD/kibu" break || echo "  (kibu break failed)"
    sleep 3
    read -r t0 s0 p0 r0 < <(sample "$pid")
    xt0=$(awk '{print $14 + $15}' "/proc/$x/stat")
    sleep "$BREAK_SECONDS"
    read -r t1 s1 p1 r1 < <(sample "$pid")
    xt1=$(awk '{print $14 + $15}' "/proc/$x/stat")
    echo "kibu: a break on one ${DESKTOP_SESSION_SCREENS} screen, over ${BREAK_SECONDS} s"
    awk -v dt=$((t1 - t0)) -v dx=$((xt1 - xt0)) -v ds=$((s1 - s0)) -v dp=$((p1 - p0)) \
      -v r0="$r0" -v r1="$r1" -v hz="$hz" -v secs="$BREAK_SECONDS" 'BEGIN {
        k = 100 * dt / hz / secs; xs = 100 * dx / hz / secs
        printf "  CPU              %6.2f %% of a core (budget 1 %%)\n", k
        printf "  X server CPU     %6.2f %% of a core; with Kibu %.2f %% (budget 1.5 %%)\n", xs, k + xs
        printf "  wake-ups         %6.0f a minute, all threads (budget 1,500)\n", ds * 60 / secs
        printf "  preempted        %6.0f a minute (load on the machine)\n", dp * 60 / secs
        printf "  resident memory  %6.1f MB at the end (budget 55 MB), growth %+.1f MB (budget: none)\n", r1 / 1024, (r1 - r0) / 1024 }'
    local end=$((SECONDS + 900))
    while ((SECONDS < end)); do
      answer=$("$KIBU_BENCH_BUILD/kibu" skip 2>&1) && break
      grep -q "Nothing to skip" <<<"$answer" && break
      sleep 2
    done
  }
  tray_line() { "$KIBU_BENCH_SESSION" tray | grep -i "$1" | head -n1; }
  waitfor() {
    local end=$((SECONDS + $1)); shift
    until "$@"; do ((SECONDS < end)) || return 1; sleep 0.25; done
  }

  median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
  # Launch to icon in the tray, with the documents folder of home $1; one line "MS RESIDENT_KB"
  # a launch.
  tray_times() {
    local launch pid ms
    for ((launch = 0; launch < TRAY_REPEATS; launch++)); do
      read -r pid ms < <(HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_DATA_HOME=$1/.local/share \
        python3 "$KIBU_BENCH_CLOCK" kibu "$1/kibu.log" "$KIBU_BENCH_BUILD/kibu")
      sleep 5
      echo "$ms $(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")"
      kill "$pid"
      while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
      sleep 1
    done
  }
  local decade=$HOME/decade empty_times decade_times
  mkdir -p "$decade/.config/kibu"
  cp "$prefs" "$decade/.config/kibu/"
  "$KIBU_BENCH_BUILD/bench/kibu_decade_history" "$decade/Documents" | sed 's/^/  history: /'
  empty_times=$(tray_times "$HOME")
  decade_times=$(tray_times "$decade")
  rm -rf "$decade"
  echo "kibu: launch to icon in the tray, $TRAY_REPEATS launches each (medians)"
  awk -v e="$(cut -d' ' -f1 <<<"$empty_times" | median)" \
    -v d="$(cut -d' ' -f1 <<<"$decade_times" | median)" \
    -v er="$(cut -d' ' -f2 <<<"$empty_times" | median)" \
    -v dr="$(cut -d' ' -f2 <<<"$decade_times" | median)" \
    -v all_e="$(cut -d' ' -f1 <<<"$empty_times" | xargs)" \
    -v all_d="$(cut -d' ' -f1 <<<"$decade_times" | xargs)" 'BEGIN {
      printf "  empty history    %6s ms  (budget 90 ms; each: %s)\n", e, all_e
      printf "  ten years        %6s ms  (budget 100 ms; each: %s)\n", d, all_d
      printf "  resident 5 s after launch: %.1f MB empty, %.1f MB with ten years: %+.1f MB (budget: at most +4 MB)\n", er / 1024, dr / 1024, (dr - er) / 1024 }'

  # The floor, then the same with an icon that changes four times a second.
  local floor flags
  for flags in "" --frames; do
    [[ $FLOOR == 1 ]] || break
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
  sleep 2
  # The popover, the stats window and a break, each shown once and put away.
  xdotool mousemove --sync "$x" "$y" click 1
  sleep 2
  xdotool mousemove --sync "$x" "$y" click 1
  xdotool mousemove 10 10
  sleep 1
  put_away() { # Escape in Kibu's window on screen, as the user would close it
    local w
    for w in $(xdotool search --onlyvisible --pid "$kibu" 2>/dev/null); do
      xdotool windowfocus --sync "$w" key Escape 2>/dev/null || true
    done
  }
  "$KIBU_BENCH_BUILD/kibu" stats || echo "  (kibu stats failed)"
  sleep 3
  put_away
  sleep 2
  break_cost "$kibu"
  sleep 60
  local after_break
  after_break=$(awk '/^VmRSS/ {print $2}' "/proc/$kibu/status")
  awk -v r="$after_break" 'BEGIN {printf "  resident 60 s after the break: %.1f MB\n", r / 1024}'
  sleep 5
  if xdotool search --onlyvisible --pid "$kibu" >/dev/null 2>&1 &&
    [[ -n $(xdotool search --onlyvisible --pid "$kibu" | while read -r w; do xdotool getwindowgeometry "$w" | grep -E 'Geometry: [0-9]{3,}x'; done) ]]; then
    echo "  (a Kibu window is still on screen)"
  fi
  echo "kibu: timer running, window hidden, over ${IDLE_SECONDS} s, after the popover, the stats window and a break"
  measure "$kibu" "$prefs"
  local resting
  resting=$(awk '/^VmRSS/ {print $2}' "/proc/$kibu/status")
  if [[ -n ${KIBU_BENCH_SMAPS:-} ]]; then
    awk '/^[0-9a-f]+-[0-9a-f]+ / {name = ($6 == "" ? "[anonymous]" : $6)}
      /^Rss:/ {kb[name] += $2} END {for (n in kb) printf "%8d %s\n", kb[n], n}' \
      "/proc/$kibu/smaps" | sort -rn >"$KIBU_BENCH_SMAPS"
  fi
  echo "  budgets: at most 320 wake-ups a minute, 0.15 % of a core, 31 MB resident"
  awk -v a="$after_break" -v r="$resting" 'BEGIN {
    printf "  resident 60 s after the break %.1f MB against %.1f MB at rest: %+.1f MB (budget: within 2 MB)\n", a / 1024, r / 1024, (a - r) / 1024 }'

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
