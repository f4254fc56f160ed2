#include "presentation/theme/text_style.h"

#include "core/theme/app_css.h"
#include "presentation/theme/app_theme.h"

#include <QLabel>
#include <QPalette>

namespace kibu {

QFont TextStyle::font() const {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(size);
    f.setWeight(weight);
    return f;
}

TextStyle muted(TextStyle style, const QWidget* widget) {
    style.color = qcolor(paletteOf(widget).mutedText);
    return style;
}

void applyTextStyle(QLabel* label, const TextStyle& style, bool muted) {
    // Kibu writes no markup of its own, and a text may hold what the user typed (a name like
    // "<h1>Ann</h1>"): a styled label shows its text as it stands.
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    if (muted) {
        label->setForegroundRole(QPalette::PlaceholderText);
    } else if (style.color.isValid()) {
        // Through the label's own style sheet, which a theme change leaves alone.
        label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(style.color.rgba())));
    }
}

QLabel* makeLabel(const QString& text, const TextStyle& style, bool muted, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    applyTextStyle(label, style, muted);
    return label;
}

} // namespace kibu
