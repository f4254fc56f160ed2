#!/usr/bin/python3
"""An ordinary window that holds the keyboard focus while a check runs: a GTK window with a
text field, titled by the first argument. Runs until it is killed."""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

# A still window: a blinking caret would show in screenshots that look for what changed.
Gtk.Settings.get_default().set_property("gtk-cursor-blink", False)
window = Gtk.Window(title=sys.argv[1] if len(sys.argv) > 1 else "typing")
window.set_default_size(640, 400)
window.add(Gtk.Entry())
window.connect("destroy", Gtk.main_quit)
window.show_all()
window.present()
Gtk.main()
