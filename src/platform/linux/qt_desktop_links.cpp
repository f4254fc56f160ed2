#include "platform/linux/qt_desktop_links.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include <stdexcept>

namespace kibu {

QCoro::Task<void> QtDesktopLinks::openUrl(QUrl url) {
    if (!QDesktopServices::openUrl(url))
        throw std::runtime_error("the desktop could not open " + url.toString().toStdString());
    co_return;
}

QCoro::Task<void> QtDesktopLinks::copyText(QString text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw std::runtime_error("no clipboard");
    clipboard->setText(text);
    co_return;
}

} // namespace kibu
