#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

namespace kibu {

// A font in the app's family at a size (logical pixels) and weight, with an optional colour
// (none: the theme's text colour).
struct TextStyle {
    int size = 14;
    QFont::Weight weight = QFont::Normal;
    QColor color; // invalid: the text colour of the theme in effect

    QFont font() const;

    // The sizes the screens use.
    static TextStyle breakCountdown() { return {72, QFont::Bold}; }
    static TextStyle bigNumber() { return {28, QFont::Bold}; }
    static TextStyle breakLine() { return {20, QFont::Normal}; }
    static TextStyle cardTitle() { return {18, QFont::DemiBold}; }
    static TextStyle label() { return {14, QFont::Bold}; }
    static TextStyle body() { return {14, QFont::Normal}; }
    static TextStyle emphasis() { return {13, QFont::Bold}; }
    static TextStyle caption() { return {12, QFont::Normal}; }
    static TextStyle badge() { return {12, QFont::Bold}; }

    bool operator==(const TextStyle&) const = default;
};

// A copy of style with its colour set to the muted text colour of the palette at widget; size
// and weight stay.
TextStyle muted(TextStyle style, const QWidget* widget);

// A label in the style, showing its text as plain text (never as markup); with muted set the
// label follows the theme's muted text colour, also across later theme changes.
QLabel* makeLabel(const QString& text, const TextStyle& style, bool muted = false,
                  QWidget* parent = nullptr);
void applyTextStyle(QLabel* label, const TextStyle& style, bool muted = false);

} // namespace kibu
