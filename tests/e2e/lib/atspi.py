#!/usr/bin/python3
"""Reads and drives Kibu through the accessibility bus (AT-SPI), for the end-to-end scripts.

Run it inside the desktop session, with kibu started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
after `atspi.py bus` (the bus must exist before kibu starts):
  atspi.py bus                                 start (or find) the accessibility bus
  atspi.py dump                                kibu's tree: role "name" [description] {states}
  atspi.py wait NAME [--role R] [--timeout S]  wait for a node; prints its line
  atspi.py press NAME [--role R] [--timeout S] wait for a node, then do its default action
  atspi.py states NAME [--role R]              the node's states, space-separated
  atspi.py rect NAME [--role R]                the node's place on the screen: X Y W H
  atspi.py menu BUTTON --item ITEM             press BUTTON, then ITEM in the popup menu it
                                               opens (found through the menu's showing event)
  atspi.py focus [NAME] [--role R] --keys KEYS  press KEYS (xdotool names, space-separated),
                                               print the node that takes the focus; with NAME
                                               or --role, fail unless that node matches
Popup menus (the tray menu) are not children of the application node, so wait and dump do
not see them; like a screen reader, focus follows them through the focus events.
--showing takes only nodes shown on screen (hidden widgets stay in the tree).
NAME matches a node's accessible name exactly; roles are AT-SPI role names ("push button",
"check box", "radio button", "label", ...). Exit code 1 when nothing matched in time.
From Python: `import atspi` (this folder on sys.path) and use find_app, walk, find, press.
"""
import argparse
import os
import subprocess
import sys
import time

APP_NAME = os.environ.get("KIBU_ATSPI_APP", "kibu")


def ensure_bus(timeout=10.0):
    """Starts the accessibility bus through the session bus (D-Bus activation of org.a11y.Bus)
    and returns its address."""
    end = time.monotonic() + timeout
    while True:
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True, text=True)
        if result.returncode == 0 and result.stdout.strip():
            return result.stdout.strip()
        if time.monotonic() > end:
            raise RuntimeError("no accessibility bus: " + result.stderr.strip())
        time.sleep(0.2)


def _pyatspi():
    import pyatspi  # noqa: imported late so that `bus` works without the bindings
    return pyatspi


def find_app(timeout=10.0):
    """Kibu's application node on the desktop, waiting up to timeout seconds."""
    pyatspi = _pyatspi()
    end = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == APP_NAME:
                return app
        if time.monotonic() > end:
            return None
        time.sleep(0.25)


def walk(node, depth=0):
    """(depth, node) for node and everything under it, depth first."""
    yield depth, node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


STATE_NAMES = ("checked", "focused", "focusable", "showing", "visible", "enabled",
               "selected", "pressed", "checkable", "editable")


def states(node):
    pyatspi = _pyatspi()
    state_set = node.getState()
    return [name for name in STATE_NAMES
            if state_set.contains(getattr(pyatspi, "STATE_" + name.upper()))]


def describe(node):
    line = '%s "%s"' % (node.getRoleName(), node.name or "")
    if node.description:
        line += " [%s]" % node.description
    line += " {%s}" % " ".join(states(node))
    if node.getRoleName() == "menu item":
        # A submenu's entry holds its menu: screen readers read it as a submenu.
        try:
            kids = [node.getChildAtIndex(i).getRoleName() for i in range(node.childCount)]
        except Exception:
            kids = []
        if "popup menu" in kids or "menu" in kids:
            line += " opens a submenu"
    return line


def find(app, name, role=None, timeout=0.0, showing=False):
    """The first node named name (and of role, if given; on screen, if showing) under app; None
    when none in time. Hidden widgets stay in the tree, marked not showing."""
    end = time.monotonic() + timeout
    while True:
        for _, node in walk(app):
            try:
                if node.name == name and (role is None or node.getRoleName() == role) and \
                        (not showing or "showing" in states(node)):
                    return node
            except Exception:
                continue  # a node that went away while walking
        if time.monotonic() > end:
            return None
        time.sleep(0.25)


def press(node):
    """Does the node's default (first) action: a button's press, a check box's toggle."""
    action = node.queryAction()
    if action.nActions < 1:
        raise RuntimeError("no action on " + describe(node))
    action.doAction(0)


def focus_after_keys(keys, timeout):
    """Presses keys and returns (role, name, line) of the last node that took the focus, or
    None when nothing did within timeout seconds."""
    pyatspi = _pyatspi()
    from gi.repository import GLib
    seen = []
    pressed = []

    def on_focus(event):
        if not pressed or not event.detail1:
            return
        try:
            node = event.source
            if (node.getApplication().name or "").lower() != APP_NAME:
                return
            seen.append((time.monotonic(), node.getRoleName(), node.name or "",
                         describe(node)))
        except Exception:
            pass  # a node that went away at once

    def press_keys():
        pressed.append(time.monotonic())
        subprocess.run(["xdotool", "key", "--delay", "80"] + keys, check=True)
        return False

    def check_done():
        now = time.monotonic()
        # Settled: nothing new for half a second after the last focus change.
        if (seen and now - seen[-1][0] > 0.5) or now - start > timeout:
            pyatspi.Registry.stop()
            return False
        return True

    start = time.monotonic()
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # The application starts sending focus events once it has seen the listener registered.
    GLib.timeout_add(500, press_keys)
    GLib.timeout_add(100, check_done)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return seen[-1][1:] if seen else None


def choose_from_menu(button, item, timeout):
    """Presses button and then the entry named item of the popup menu that shows; True when
    the entry was found and pressed. Needs no keyboard (none reaches a Wayland session)."""
    pyatspi = _pyatspi()
    from gi.repository import GLib
    menus = []
    chosen = []

    def on_showing(event):
        try:
            if event.detail1 and event.source.getRoleName() in ("popup menu", "menu"):
                menus.append(event.source)
        except Exception:
            pass

    def check():
        for menu in menus:
            for _, node in walk(menu):
                try:
                    if node.name == item and node.getRoleName() == "menu item":
                        press(node)
                        chosen.append(node)
                        break
                except Exception:
                    continue
            if chosen:
                break
        if chosen or time.monotonic() - start > timeout:
            pyatspi.Registry.stop()
            return False
        return True

    start = time.monotonic()
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add(300, lambda: press(button) and False)
    GLib.timeout_add(200, check)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    return bool(chosen)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("command",
                        choices=["bus", "dump", "wait", "press", "states", "rect", "focus", "menu"])
    parser.add_argument("name", nargs="?")
    parser.add_argument("--role")
    parser.add_argument("--timeout", type=float, default=10.0)
    parser.add_argument("--showing", action="store_true", help="only nodes shown on screen")
    parser.add_argument("--keys", help="for focus: the keys to press, space-separated")
    parser.add_argument("--item", help="for menu: the menu entry to choose")
    args = parser.parse_args()
    if args.command == "bus":
        print(ensure_bus(args.timeout))
        return 0
    app = find_app(args.timeout)
    if app is None:
        print("no %s application on the accessibility bus" % APP_NAME, file=sys.stderr)
        return 1
    if args.command == "focus":
        if not args.keys:
            parser.error("focus needs --keys")
        focused = focus_after_keys(args.keys.split(), min(args.timeout, 5.0))
        if focused is None:
            print("nothing took the focus", file=sys.stderr)
            return 1
        role, name, line = focused
        print(line)
        return 0 if args.role in (None, role) and args.name in (None, name) else 1
    if args.command == "dump":
        for depth, node in walk(app):
            print("  " * depth + describe(node))
        return 0
    if not args.name:
        parser.error("a NAME is needed")
    node = find(app, args.name, args.role, args.timeout, args.showing)
    if node is None:
        print('no node "%s"%s' % (args.name, " of role " + args.role if args.role else ""),
              file=sys.stderr)
        return 1
    if args.command == "menu":
        if not args.item:
            parser.error("menu needs --item")
        if not choose_from_menu(node, args.item, args.timeout):
            print('no menu entry "%s"' % args.item, file=sys.stderr)
            return 1
        return 0
    if args.command == "wait":
        print(describe(node))
    elif args.command == "states":
        print(" ".join(states(node)))
    elif args.command == "rect":
        extents = node.queryComponent().getExtents(_pyatspi().DESKTOP_COORDS)
        print(extents.x, extents.y, extents.width, extents.height)
    else:
        press(node)
    return 0


if __name__ == "__main__":
    sys.exit(main())
