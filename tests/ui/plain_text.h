#pragma once

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace kibu::test {

// Whether the label under root that shows text (or a shortened form of it, named by the text)
// shows it exactly as it stands: a user's name such as "<h1>Ann</h1>" must not be read as markup.
inline bool showsAsTyped(const QWidget& root, const QString& text) {
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->text() == text || label->accessibleName() == text)
            return label->textFormat() == Qt::PlainText ||
                   (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    return false;
}

} // namespace kibu::test
