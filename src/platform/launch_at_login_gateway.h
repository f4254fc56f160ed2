#pragma once

#include <qcoro/qcorotask.h>

namespace kibu {

// The platform's launch-at-login facility. Both operations throw when the facility cannot be
// read or changed.
class LaunchAtLoginGateway {
public:
    virtual ~LaunchAtLoginGateway() = default;
    virtual QCoro::Task<bool> isEnabled() = 0;
    virtual QCoro::Task<void> setEnabled(bool on) = 0;
};

} // namespace kibu
