#pragma once

#include "presentation/common/accessibility.h"
#include "presentation/common/flow_layout.h"
#include "presentation/common/pill_chip.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace kibu {

// One chip per value, left to right, wrapping, 10 px apart both ways. A chip is selected when
// its value equals selected; a tap reports the chip's value. The choice never changes its own
// selection: the screen sets the new one after its view-model has published it.
template <class T> class PillChoice : public QWidget {
public:
    static constexpr int kGap = 10;

    PillChoice(std::vector<T> values, T selected, std::function<QString(const T&)> labelOf,
               std::function<void(const T&)> onSelected, QWidget* parent = nullptr)
        : QWidget(parent)
        , values_(std::move(values))
        , selected_(std::move(selected)) {
        setAccessibleRole(this, QAccessible::Grouping);
        auto* flow = new FlowLayout(kGap, kGap, this);
        for (const T& value : values_) {
            auto* chip = new PillChip(
                labelOf(value), value == selected_, [onSelected, value] { onSelected(value); },
                this);
            flow->addWidget(chip);
            chips_.push_back(chip);
        }
    }

    void setSelected(const T& selected) {
        selected_ = selected;
        for (std::size_t i = 0; i < values_.size(); ++i)
            chips_[i]->setSelected(values_[i] == selected_);
    }
    const T& selected() const { return selected_; }
    const std::vector<PillChip*>& chips() const { return chips_; }

private:
    std::vector<T> values_;
    T selected_;
    std::vector<PillChip*> chips_;
};

} // namespace kibu
