#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace kibu {

// The desktop's browser and clipboard.
class DesktopLinks {
public:
    virtual ~DesktopLinks() = default;
    // Throws when the desktop could not open the address.
    virtual QCoro::Task<void> openUrl(QUrl url) = 0;
    // Throws when the clipboard does not hold the text afterwards.
    virtual QCoro::Task<void> copyText(QString text) = 0;
};

} // namespace kibu
