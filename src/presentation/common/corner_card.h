#pragma once

#include <QWidget>

class QHBoxLayout;

namespace kibu {

class PixelCharacter;

// The companion's place on a corner card (the heads-up and eye-rest cards): a panel-coloured
// rounded square, 56 × 56.
class CharacterTile : public QWidget {
public:
    explicit CharacterTile(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Lays a corner card out as a row: 16-pixel margins, the character in its tile at the top left;
// the caller adds the card's texts and buttons to the row.
QHBoxLayout* cornerCardRow(QWidget& card, PixelCharacter* character);

// A corner card's face: the surface colour inside a 1-pixel outline in the border colour, which
// sets the card apart from whatever window lies under it.
void paintCornerCard(QWidget& card);

} // namespace kibu
