#pragma once

#include <QComboBox>

namespace kibu {

// A drop-down list in the app's look: the style sheet draws the box, this draws the chevron
// that says it opens (the style sheet's own arrow needs an image file).
class DropDown final : public QComboBox {
public:
    explicit DropDown(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kibu
