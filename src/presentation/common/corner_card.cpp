#include "presentation/common/corner_card.h"

#include "presentation/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

namespace kibu {

CharacterTile::CharacterTile(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(56, 56);
}

void CharacterTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 12, 12);
    p.fillPath(path, qcolor(paletteOf(this).panel));
}

void paintCornerCard(QWidget& card) {
    const AppPalette p = paletteOf(&card);
    QPainter painter(&card);
    painter.fillRect(card.rect(), qcolor(p.border));
    painter.fillRect(card.rect().adjusted(1, 1, -1, -1), qcolor(p.surface));
}

} // namespace kibu
