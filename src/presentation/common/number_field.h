#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

namespace kibu {

// A text field for a whole number: digits only, an optional label above, a suffix inside the
// box at its right end ("ml", "min"), and under it a help line that an error line replaces.
// The field never holds more digits than its range's maximum has, and its number is read
// without overflow. Listen to edit() for textEdited / returnPressed.
class NumberField : public QWidget {
    Q_OBJECT
public:
    // label and help may be empty; the label (else the suffix) is the accessible name, the help
    // line its description.
    NumberField(const QString& label, const QString& suffix, const QString& help = {},
                QWidget* parent = nullptr);

    // Numbers outside min..max read as none. With rangeError set the field shows it by itself
    // whenever the text is not such a number; without it the screen decides with setError.
    void setRange(int min, int max, const QString& rangeError = {});
    // An error line under the field in place of the help line; empty clears it.
    void setError(const QString& error);
    QString error() const;

    QString text() const;
    void setText(const QString& text);
    // The number typed when it lies within the range; none when empty or outside.
    std::optional<int> value() const;

    QLineEdit* edit() const { return edit_; }
    QLabel* suffixLabel() const { return suffix_; }
    QLabel* messageLabel() const { return message_; }

    // Decimal digits to a number, saturating at INT_MAX instead of overflowing; none for an
    // empty text or anything but ASCII digits.
    static std::optional<int> parse(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeSuffix();
    void showMessage();

    QLineEdit* edit_;
    QLabel* label_ = nullptr;
    QLabel* suffix_;
    QLabel* message_;
    QString help_;
    QString error_;
    QString rangeError_;
    int min_ = 0;
    int max_ = 999999999;
};

} // namespace kibu
