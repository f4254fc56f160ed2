#pragma once

#include <QAccessible>

class QWidget;

namespace kibu {

// How the app's own controls present themselves to screen readers (and to the end-to-end
// tests, which read the same tree): pill chips and segment buttons are radio buttons of a
// group, switches check boxes, option cards buttons named by their title and described by
// their text, checked when selected. The common controls call this themselves; a screen may
// use it to present a widget of its own as a radio group or the like.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Marks buttons and sliders with the property keyboardFocus=true while they hold focus that
// came from the keyboard (Tab, Shift+Tab, a shortcut), so the style sheet draws their focus
// ring then and only then. Installed once by the theme.
void installKeyboardFocusMarker();

} // namespace kibu
