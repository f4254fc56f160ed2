/*
 * Centres two labels in a column: equal stretches above and below share the spare height, and each
 * label is centred across the width.
 */
#include "presentation/app/placeholder_screen.h"

#include "presentation/theme/text_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kibu {

PlaceholderScreen::PlaceholderScreen(const QString& name, const QString& detail, QWidget* parent)
    : QWidget(parent) {
    // A plain child widget paints no background by default.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(makeLabel(name, TextStyle::cardTitle()), 0, Qt::AlignHCenter);
    column->addWidget(makeLabel(detail, TextStyle::caption(), /*muted=*/true), 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace kibu
