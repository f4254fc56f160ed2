#pragma once

#include "platform/desktop_links.h"

namespace kibu {

// The browser through QDesktopServices, the clipboard through the GUI application.
class QtDesktopLinks final : public DesktopLinks {
public:
    QCoro::Task<void> openUrl(QUrl url) override;
    QCoro::Task<void> copyText(QString text) override;
};

} // namespace kibu
