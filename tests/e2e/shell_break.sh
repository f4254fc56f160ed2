#!/usr/bin/env bash
# The real kibu in a desktop with two screens and a tray: its tray icon shows, a left click
# opens the popover, and with a one-minute work period started from the tray menu the heads-up
# card comes up top-right without the focus, then the break covers both screens and holds the
# focus, a screen unplugged and plugged back during the break loses and regains its cover, and
# after the break the window goes away again. Screenshots are kept under the build folder.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib/desktop.sh"
e2e_prepare shell_break \
  '{"work_minutes": 1, "break_minutes": 2, "onboarding_done": true, "pause_when_away": false}'

inner() {
  kibu_start
  waitfor 20 has_icon || fail "no kibu icon in the tray" || return 1
  echo "tray icon: $(tray_icon)"
  shot 1-tray

  # Start-up shows the timer page; a left click on the icon puts it away, the next brings it
  # back: 360 x 600, centred on the primary screen.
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
  # Screen readers see the page: its title reaches the accessibility bus.
  atspi dump >"$KIBU_E2E_SHOTS/popover-tree.txt" || fail "no kibu on the accessibility bus" || return 1
  atspi wait "Start" --role "push button" --timeout 5 || fail "the timer page is not on the accessibility bus" || return 1
  tray_click 1
  waitfor 5 eval '! shown' || fail "popover did not hide" || return 1

  # Start from the tray menu; a one-minute period is its own final minute: the heads-up card.
  xdotool mousemove --sync 300 300 click 1 # the focus goes to the desktop
  tray_menu_entry 1
  local card=""
  card_up() { window_at "1464 16 440 150" >/dev/null; }
  waitfor 8 card_up || fail "no heads-up card 16 px from the top right corner: $(for w in $(windows); do geometry "$w"; done)" || return 1
  card=$(window_at "1464 16 440 150")
  local active
  active=$(xdotool getactivewindow 2>/dev/null || echo none)
  [[ $active != "$card" ]] || fail "the heads-up card took the focus" || return 1
  echo "heads-up card $card at 1464,16 440x150; active window: $active"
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
  kill -0 "$KIBU_PID" || fail "kibu ended" || return 1
  echo "PASS: tray icon, popover, heads-up card without focus, both screens covered, window back"
}
e2e_run inner
