/*
 * Measuring and placing both run through arrange, so the height reported for a width matches the
 * lines later laid out at that width. heightForWidth walks the items without moving them, and
 * setGeometry walks them again to place them. Items belong to the layout until takeAt hands them
 * to the caller.
 */
#include "presentation/common/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace kibu {

FlowLayout::FlowLayout(int horizontalGap, int verticalGap, QWidget* parent)
    : QLayout(parent)
    , hGap_(horizontalGap)
    , vGap_(verticalGap) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // QLayout leaves its items to the subclass to delete; deleting a widget's item does not delete
    // the widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const {
    // Unconstrained: everything on one line.
    int width = 0;
    int height = 0;
    for (QLayoutItem* item : items_) {
        const QSize hint = item->sizeHint();
        width += hint.width() + (width > 0 ? hGap_ : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width, height) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const {
    // Wrapping can give each item a line of its own, so the widest item sets the width.
    QSize size;
    for (QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) // a hidden chip takes no place
            continue;
        const QSize hint = item->sizeHint();
        // A line's first item stays put even when too wide. QRect::right() is x + width - 1, hence
        // the + 1. With 100 pixels and a gap of 8, items 40, 40 and 20 wide start at 0, 48 and,
        // since 96 + 20 exceeds 100, on the next line.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + vGap_;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + hGap_;
        lineHeight = std::max(lineHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    // y started below the top margin, so subtracting rect.y() counts that margin in.
    return y + lineHeight - rect.y() + m.bottom();
}

} // namespace kibu
