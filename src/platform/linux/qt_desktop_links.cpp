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
    // A clipboard the desktop refused to take over still reads the old text: say so, so that
    // nobody is told the link was copied.
    if (clipboard->text() != text)
        throw std::runtime_error("the clipboard did not take the text");
    co_return;
}

} // namespace kibu
