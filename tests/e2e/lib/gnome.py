#!/usr/bin/python3
"""What GNOME Shell shows, read from the shell itself (started with --unsafe-mode, which opens
its Eval and screenshot interfaces to any caller), for the end-to-end scripts:
  gnome.py windows        one line per window: CLASS X Y W H FULLSCREEN(0/1) MONITOR FOCUSED(0/1) ABOVE(0/1) TITLE
  gnome.py screens        one line per monitor: X Y W H
  gnome.py notices        one line per notification in the shell: SOURCE|TITLE|BODY|ACTION,ACTION
  gnome.py click TITLE LABEL  presses the button LABEL of the notification titled TITLE, as its
                          banner's button does (the action, then the notification goes)
  gnome.py monitors N     keeps the first N monitors on, side by side, as the display settings
                          do (Mutter's DisplayConfig); the others go off
  gnome.py keys KEY...    presses and releases each key (Clutter key names: B, o, Return) on a
                          keyboard of the shell's own, as typing does
  gnome.py eval CODE      runs CODE in the shell, prints what it returns
  gnome.py shot FILE.png  the whole stage (every monitor)
  gnome.py ready          exit 0 once the shell answers and its start-up animation is over
"""
import json
import sys
import time

from gi.repository import Gio, GLib

WINDOWS = r'''
JSON.stringify(global.get_window_actors().map(a => a.meta_window).map(w => {
  const r = w.get_frame_rect();
  return {cls: w.get_wm_class() || "", title: w.get_title() || "", x: r.x, y: r.y, w: r.width,
          h: r.height, full: w.is_fullscreen(), monitor: w.get_monitor(), focus: w.has_focus(),
          above: w.is_above()};
}))
'''
SCREENS = r'''
JSON.stringify([...Array(global.display.get_n_monitors()).keys()].map(i => {
  const g = global.display.get_monitor_geometry(i);
  return {x: g.x, y: g.y, w: g.width, h: g.height};
}))
'''

NOTICES = r'''
JSON.stringify(Main.messageTray.getSources().flatMap(s => s.notifications.map(n =>
  [s.title, n.title, n.bannerBodyText || "", (n.actions || []).map(a => a.label).join(",")])))
'''
CLICK = r'''
(() => {
  const n = Main.messageTray.getSources().flatMap(s => s.notifications)
    .find(n => n.title === TITLE);
  const action = n && (n.actions || []).find(a => a.label === LABEL);
  if (!action) return false;
  action.callback();
  if (!n.resident) n.destroy();
  return true;
})()
'''


def call(path, interface, method, args, reply, service="org.gnome.Shell"):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    result = bus.call_sync(service, path, interface, method, args,
                           GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                           10000, None)
    return result.unpack() if reply else None


def monitors(count):
    def display_config(method, args, reply):
        return call("/org/gnome/Mutter/DisplayConfig", "org.gnome.Mutter.DisplayConfig", method,
                    args, reply, "org.gnome.Mutter.DisplayConfig")
    serial, found, _, _ = display_config(
        "GetCurrentState", None, "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
    config, x = [], 0
    for (connector, *_), modes, _ in found[:count]:
        mode = next(m for m in modes if m[6].get("is-preferred") or m[6].get("is-current"))
        config.append((x, 0, 1.0, 0, not config, [(connector, mode[0], {})]))
        x += mode[1]
    # Method 1: for this session only, without asking the user to keep it.
    display_config("ApplyMonitorsConfig",
                   GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, config, {})), None)


def evaluate(code):
    ok, result = call("/org/gnome/Shell", "org.gnome.Shell", "Eval", GLib.Variant("(s)", (code,)),
                      "(bs)")
    if not ok:
        raise RuntimeError("Eval failed: " + result)
    return result


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "windows":
        for w in json.loads(json.loads(evaluate(WINDOWS))):
            print(w["cls"] or "-", w["x"], w["y"], w["w"], w["h"], int(w["full"]), w["monitor"],
                  int(w["focus"]), int(w["above"]), w["title"])
    elif command == "screens":
        for s in json.loads(json.loads(evaluate(SCREENS))):
            print(s["x"], s["y"], s["w"], s["h"])
    elif command == "notices":
        for n in json.loads(json.loads(evaluate(NOTICES))):
            print("|".join(n))
    elif command == "click" and len(sys.argv) == 4:
        code = CLICK.replace("TITLE", json.dumps(sys.argv[2])).replace("LABEL", json.dumps(sys.argv[3]))
        return 0 if evaluate(code) == "true" else 1
    elif command == "monitors" and len(sys.argv) == 3:
        monitors(int(sys.argv[2]))
    elif command == "keys" and len(sys.argv) >= 3:
        # The shell's virtual keyboard takes events only a moment after it is made.
        if evaluate("!!global._kibuKeyboard") != "true":
            evaluate("global._kibuKeyboard = imports.gi.Clutter.get_default_backend()"
                     ".get_default_seat().create_virtual_device("
                     "imports.gi.Clutter.InputDeviceType.KEYBOARD_DEVICE); true")
            time.sleep(0.5)
        for key in sys.argv[2:]:
            evaluate("const C = imports.gi.Clutter, t = imports.gi.GLib.get_monotonic_time();"
                     "global._kibuKeyboard.notify_keyval(t, C.KEY_%s, C.KeyState.PRESSED);"
                     "global._kibuKeyboard.notify_keyval(t + 1000, C.KEY_%s, C.KeyState.RELEASED);"
                     "true" % (key, key))
            time.sleep(0.05)
    elif command == "eval" and len(sys.argv) == 3:
        print(evaluate(sys.argv[2]))
    elif command == "shot" and len(sys.argv) == 3:
        ok, _ = call("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot", "Screenshot",
                     GLib.Variant("(bbs)", (False, False, sys.argv[2])), "(bs)")
        if not ok:
            raise RuntimeError("the shell took no screenshot")
    elif command == "ready":
        try:
            return 0 if evaluate("Main.layoutManager._startingUp") == "false" else 1
        except GLib.Error:
            return 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
