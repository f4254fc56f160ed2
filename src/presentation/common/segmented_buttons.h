#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;

namespace kibu {

// A segmented control made of stock buttons joined edge to edge; the checked one shows the
// current choice. The look comes from the app's style sheet (the "segment" property).
class SegmentedButtons : public QWidget {
    Q_OBJECT
public:
    SegmentedButtons(const QStringList& labels, int current, std::function<void(int)> onSelected,
                     QWidget* parent = nullptr);

    void setCurrent(int index);
    int current() const { return current_; }
    const std::vector<QPushButton*>& buttons() const { return buttons_; }

private:
    std::vector<QPushButton*> buttons_;
    int current_;
};

} // namespace kibu
