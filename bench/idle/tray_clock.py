#!/usr/bin/env python3
"""Starts a program and prints its process id and how many milliseconds after the launch its
icon was docked in the XEmbed tray (trayer's panel > socket > icon), found by the icon window's
name. The program runs on; its output goes to LOG.

    tray_clock.py NAME LOG PROGRAM [ARG...]   prints: PID MILLISECONDS (or PID - after 30 s)
"""
import ctypes
import subprocess
import sys
import time

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                         ctypes.POINTER(ctypes.c_uint)]
x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x.XFree.argtypes = [ctypes.c_void_p]
x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
# Windows come and go while they are read: an error about one is not fatal.
handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x.XSetErrorHandler(handler)


def children(display, window):
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    kids, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent),
                        ctypes.byref(kids), ctypes.byref(count)):
        return []
    found = [kids[i] for i in range(count.value)]
    if kids:
        x.XFree(kids)
    return found


class ClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_char_p), ("res_class", ctypes.c_char_p)]


x.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ClassHint)]


def program_class(display, window):
    """The icon window's WM_CLASS, as "name class": Qt sets it from the program's name."""
    hint = ClassHint()
    if not x.XGetClassHint(display, window, ctypes.byref(hint)):
        return ""
    return " ".join(v.decode(errors="replace") for v in (hint.res_name, hint.res_class) if v)


def name(display, window):
    text = ctypes.c_char_p()
    if not x.XFetchName(display, window, ctypes.byref(text)) or not text.value:
        return ""
    return text.value.decode(errors="replace")


def main():
    wanted, log, program = sys.argv[1].lower(), sys.argv[2], sys.argv[3:]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("tray_clock: no X display")
    top = children(display, x.XDefaultRootWindow(display))
    panels = [w for w in top if name(display, w) == "panel"]
    panels += [c for w in top for c in children(display, w) if name(display, c) == "panel"]
    if not panels:
        sys.exit("tray_clock: no tray panel")
    with open(log, "wb") as out:
        started = time.monotonic()
        child = subprocess.Popen(program, stdout=out, stderr=subprocess.STDOUT,
                                 stdin=subprocess.DEVNULL, start_new_session=False)
    while time.monotonic() - started < 30:
        for panel in panels:
            for socket in children(display, panel):
                for icon in children(display, socket):
                    if wanted in program_class(display, icon).lower():
                        print(child.pid, round((time.monotonic() - started) * 1000))
                        return
        if child.poll() is not None:
            break
        time.sleep(0.001)
    print(child.pid, "-")


main()
