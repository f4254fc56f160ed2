#pragma once

#include "core/stream.h"

#include <cstdint>
#include <qcoro/qcorotask.h>

namespace kibu {

// The water reminder as the window sees it: whether a prompt is open now, and each opening
// (true) and closing (false) of one.
class WaterPrompts {
public:
    virtual ~WaterPrompts() = default;
    virtual bool promptOpen() const = 0;
    virtual Stream<bool>& promptChanges() = 0;
    // The answers of a notice that stands in for the water card: a drink of `ml`, or not now.
    virtual QCoro::Task<void> drink(std::int64_t /*ml*/) { co_return; }
    virtual void skip() {}
};

// Used while the program has no water reminder: no prompt ever opens.
class NoWaterPrompts final : public WaterPrompts {
public:
    bool promptOpen() const override { return false; }
    Stream<bool>& promptChanges() override { return changes_; }

private:
    Stream<bool> changes_;
};

} // namespace kibu
