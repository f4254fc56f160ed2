/*
 * Supplies the shared layout and face of corner cards. cornerCardRow is called once while a card
 * is set up, and paintCornerCard from the card's own paint event, since a widget can only be
 * painted there.
 */
#include "presentation/common/corner_card.h"

#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/theme/app_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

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

QHBoxLayout* cornerCardRow(QWidget& card, PixelCharacter* character) {
    // Installs the row as the card's layout, so the card must not have one yet. The layouts make
    // the tile a child of the card and the character a child of the tile.
    auto* row = new QHBoxLayout(&card);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(14);
    auto* tile = new CharacterTile;
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(character);
    row->addWidget(tile, 0, Qt::AlignTop);
    return row;
}

void paintCornerCard(QWidget& card) {
    const AppPalette p = paletteOf(&card);
    QPainter painter(&card);
    // The border colour fills everything first; the inset surface then leaves one pixel of it
    // showing.
    painter.fillRect(card.rect(), qcolor(p.border));
    painter.fillRect(card.rect().adjusted(1, 1, -1, -1), qcolor(p.surface));
}

} // namespace kibu
