#pragma once

#include <QWidget>

namespace kibu {

// The companion's place on a corner card (the heads-up and eye-rest cards): a panel-coloured
// rounded square, 56 × 56.
class CharacterTile : public QWidget {
public:
    explicit CharacterTile(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A corner card's face: the surface colour inside a 1-pixel outline in the border colour, which
// sets the card apart from whatever window lies under it.
void paintCornerCard(QWidget& card);

} // namespace kibu
