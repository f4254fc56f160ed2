/*
 * Passes the address from siteUrl() to the desktop in coroutines, so exceptions surface where the
 * task is awaited.
 */
#include "services/external_links.h"

#include "platform/desktop_links.h"

#include <QUrl>

namespace kibu {

QCoro::Task<void> ExternalLinks::openSite() { co_await desktop_.openUrl(QUrl(siteUrl())); }

QCoro::Task<bool> ExternalLinks::shareSite() {
    co_await desktop_.copyText(siteUrl());
    co_return true;
}

} // namespace kibu
