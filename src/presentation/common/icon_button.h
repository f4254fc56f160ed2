#pragma once

#include <QAbstractButton>

namespace kibu {

// A compact round button with a line icon drawn in the text colour (rounded ends), a soft
// circle under the pointer, and a tooltip.
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Icon { back, close };
    static constexpr int kSize = 32;
    static constexpr int kIconSize = 22;

    IconButton(Icon icon, const QString& tooltip, QWidget* parent = nullptr);

    Icon icon() const { return icon_; }
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Icon icon_;
};

} // namespace kibu
