#pragma once

#include <QDialog>
#include <vector>

class QListWidget;
class QPlainTextEdit;

namespace kibu {

// The software Kibu ships or links, each with its licence text as the build found it.
class AcknowledgementsDialog : public QDialog {
    Q_OBJECT
public:
    struct Component {
        QString name;
        QString summary;
        QString resource; // the embedded licence text
    };
    static const std::vector<Component>& components();
    // The component's name, copyright lines, licence name and licence texts, reflowed.
    static QString licenceText(const Component& component);

    // versionText: the app's version label, or empty while it has not been read.
    explicit AcknowledgementsDialog(const QString& versionText, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QPlainTextEdit* text() const { return text_; }

private:
    QListWidget* list_;
    QPlainTextEdit* text_;
};

} // namespace kibu
