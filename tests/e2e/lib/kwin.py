#!/usr/bin/python3
"""What KWin shows, read from KWin itself, for the end-to-end scripts (run inside the session
that KWin's D-Bus service is on):
  kwin.py windows       one line per window: CLASS X Y W H FULLSCREEN(0/1) SCREEN ACTIVE(0/1) CAPTION
  kwin.py screens       one line per output: X Y W H (in the desktop's logical pixels)
  kwin.py shot FILE.png the whole desktop (every output), through KWin's screenshot interface
The window list comes from a KWin script loaded over D-Bus; its print reaches KWin's output,
which the session writes to $KWIN_LOG (kwin_scripting logging on). The screenshot interface
checks its callers unless KWin runs with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1.
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import uuid

from gi.repository import Gio, GLib

SCRIPT = r'''
var found = [];
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i) {
  var w = all[i];
  var g = w.frameGeometry;
  found.push({cls: String(w.resourceClass), caption: String(w.caption), x: g.x, y: g.y,
              w: g.width, h: g.height, full: w.fullScreen, screen: w.screen, active: w.active});
}
var screens = [];
for (var s = 0; s < workspace.numScreens; ++s) {
  var a = workspace.clientArea(KWin.FullScreenArea, s, 1);
  screens.push({x: a.x, y: a.y, w: a.width, h: a.height});
}
print("MARK " + JSON.stringify({windows: found, screens: screens}));
'''


def call(path, interface, method, args, reply=None, fds=None):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", path, interface, method, args,
        GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000, fds, None)


def listing(timeout=10.0):
    mark = "kibu-windows-" + uuid.uuid4().hex[:12]
    with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as script:
        script.write(SCRIPT.replace("MARK", mark))
    try:
        call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
             GLib.Variant("(ss)", (script.name, mark)), "(i)")
        call("/Scripting", "org.kde.kwin.Scripting", "start", None)
        end = time.monotonic() + timeout
        while True:
            with open(os.environ["KWIN_LOG"], errors="replace") as log:
                for line in log:
                    if mark + " " in line:
                        return json.loads(line.split(mark + " ", 1)[1])
            if time.monotonic() > end:
                raise RuntimeError("the window list script printed nothing")
            time.sleep(0.1)
    finally:
        call("/Scripting", "org.kde.kwin.Scripting", "unloadScript",
             GLib.Variant("(s)", (mark,)), "(b)")
        os.unlink(script.name)


def shot(filename):
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    index = fds.append(write_end)
    os.close(write_end)
    result, _ = call("/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureWorkspace",
                     GLib.Variant("(a{sv}h)", ({}, index)), "(a{sv})", fds)
    # Our copies of the write end go, or the read below never sees the end.
    for fd in fds.steal_fds():
        os.close(fd)
    meta = result.unpack()[0]
    with os.fdopen(read_end, "rb") as pipe:
        data = pipe.read()
    width, height, stride = meta["width"], meta["height"], meta["stride"]
    if meta.get("format") not in (4, 5, 6) or len(data) < stride * height:
        raise RuntimeError("unexpected screenshot: %s, %d bytes" % (meta, len(data)))
    # QImage's 32-bit formats are BGRA in memory on this byte order; rows may be padded.
    rows = b"".join(data[y * stride:y * stride + width * 4] for y in range(height))
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8", "bgra:-",
                    "-alpha", "off", filename], input=rows, check=True)


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "screens":
        for s in listing()["screens"]:
            print(s["x"], s["y"], s["w"], s["h"])
        return 0
    if len(sys.argv) == 2 and sys.argv[1] == "windows":
        for w in listing()["windows"]:
            print(w["cls"] or "-", w["x"], w["y"], w["w"], w["h"], int(w["full"]), w["screen"],
                  int(w["active"]), w["caption"])
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "shot":
        shot(sys.argv[2])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
