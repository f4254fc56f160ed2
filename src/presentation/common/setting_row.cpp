#include "presentation/common/setting_row.h"

#include "presentation/common/toggle_switch.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kibu {

SettingRow::SettingRow(const QString& title, const QString& subtitle, QWidget* trailing,
                       bool showDivider, QWidget* parent)
    : QWidget(parent)
    , title_(makeLabel(title, TextStyle::label()))
    , subtitle_(makeLabel(subtitle, TextStyle::caption(), /*muted=*/true))
    , trailing_(trailing)
    , showDivider_(showDivider) {
    // Both texts wrap in a narrow column; the row then grows to hold them (height for width).
    title_->setWordWrap(true);
    subtitle_->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 12, 0, 13);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Beside a taller control the two lines stay together, centred on it.
    texts->addStretch(1);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    if (trailing_) {
        row->addWidget(trailing_, 0, Qt::AlignVCenter);
        // The control is what a screen reader lands on: it carries the row's words.
        if (trailing_->accessibleName().isEmpty())
            trailing_->setAccessibleName(title);
        if (trailing_->accessibleDescription().isEmpty())
            trailing_->setAccessibleDescription(subtitle);
    }
}

SettingRow* SettingRow::toggle(const QString& title, const QString& subtitle, bool value,
                               std::function<void(bool)> onChanged, bool showDivider,
                               QWidget* parent) {
    auto* toggle = new ToggleSwitch(value);
    QObject::connect(toggle, &ToggleSwitch::changeRequested, toggle, [onChanged](bool on) {
        if (onChanged)
            onChanged(on);
    });
    return new SettingRow(title, subtitle, toggle, showDivider, parent);
}

void SettingRow::setShowDivider(bool show) {
    if (show == showDivider_)
        return;
    showDivider_ = show;
    update();
}

void SettingRow::paintEvent(QPaintEvent*) {
    if (!showDivider_)
        return;
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), qcolor(paletteOf(this).border));
}

} // namespace kibu
