#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace kibu {

class ToggleSwitch;

// One line of a settings list: a bold title over a muted subtitle on the left, a control on the
// right, and a divider under the row unless told otherwise.
class SettingRow : public QWidget {
    Q_OBJECT
public:
    SettingRow(const QString& title, const QString& subtitle, QWidget* trailing,
               bool showDivider = true, QWidget* parent = nullptr);

    // A row whose control is a switch showing value; flipping it reports the new value (the
    // switch moves when the screen sets it: trailing() is the ToggleSwitch).
    static SettingRow* toggle(const QString& title, const QString& subtitle, bool value,
                              std::function<void(bool)> onChanged, bool showDivider = true,
                              QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QWidget* trailing() const { return trailing_; }
    bool showsDivider() const { return showDivider_; }
    void setShowDivider(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_;
    QLabel* subtitle_;
    QWidget* trailing_;
    bool showDivider_;
};

} // namespace kibu
