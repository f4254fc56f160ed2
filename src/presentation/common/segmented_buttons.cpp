/*
 * Builds a row of checkable buttons whose checked state follows current_. A click leaves current_
 * alone and only reports the index through onSelected; the mark moves when setCurrent() is called.
 */
#include "presentation/common/segmented_buttons.h"

#include "presentation/common/accessibility.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kibu {

SegmentedButtons::SegmentedButtons(const QStringList& labels, int current,
                                   std::function<void(int)> onSelected, QWidget* parent)
    : QWidget(parent)
    , current_(current) {
    setAccessibleRole(this, QAccessible::Grouping);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const int last = int(labels.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        auto* button = new QPushButton(labels[i], this);
        // A lone button is both first and last, so that case is tested before the others.
        const char* segment = last == 0 ? "only" : i == 0 ? "first" : i == last ? "last" : "middle";
        button->setProperty("segment", QString::fromLatin1(segment));
        button->setCheckable(true);
        button->setChecked(i == current);
        button->setCursor(Qt::PointingHandCursor);
        setAccessibleRole(button, QAccessible::RadioButton);
        // Like the other choices, the control shows what the screen says, not the last click.
        connect(button, &QPushButton::clicked, this, [this, i, onSelected] {
            // Qt has already toggled the button when clicked arrives. It is put back before
            // onSelected runs, so that a setCurrent() made inside the callback is not undone.
            buttons_[i]->setChecked(i == current_);
            if (onSelected)
                onSelected(i);
        });
        row->addWidget(button);
        buttons_.push_back(button);
    }
}

void SegmentedButtons::setCurrent(int index) {
    // An index that matches no button leaves them all unchecked.
    current_ = index;
    for (int i = 0; i < int(buttons_.size()); ++i)
        buttons_[i]->setChecked(i == index);
}

} // namespace kibu
