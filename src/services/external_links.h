#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace kibu {

class DesktopLinks;

// The product's web page: open it in the browser or copy its address.
class ExternalLinks {
public:
    explicit ExternalLinks(DesktopLinks& desktop) : desktop_(desktop) {}

    static QString siteUrl() { return QStringLiteral(KIBU_SITE_URL); }

    // Errors reach the caller.
    QCoro::Task<void> openSite();
    // Puts the address on the clipboard; true once it is there.
    QCoro::Task<bool> shareSite();

private:
    DesktopLinks& desktop_;
};

} // namespace kibu
