#!/usr/bin/env bash
# The tray animation on a real X11 tray: a frame shown again is drawn without Qt repainting its
# tray window, each frame gives its own picture, and when an expose has Qt draw the window
# itself, the picture stays the same.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib/probe.sh"
probe_prepare tray_frames

inner() {
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11
  local status=0
  # Drawn the way Kibu draws: Qt's shared-memory images off.
  QT_XCB_NO_MITSHM=1 "$probe" || status=$?
  case $status in
    0) echo "PASS: frames shown again cost no repaint and look as Qt draws them" ;;
    2) echo "FAIL: no tray icon window appeared"; return 1 ;;
    *) echo "FAIL: see above"; return 1 ;;
  esac
}
export -f inner

session_run inner
