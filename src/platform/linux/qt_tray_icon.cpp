#include "platform/linux/qt_tray_icon.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <algorithm>
#include <functional>

namespace kibu {

QtTrayIcon::QtTrayIcon()
    : icon_(std::make_unique<QSystemTrayIcon>())
    , menu_(std::make_unique<QMenu>()) {
    icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                const auto listeners = listeners_;
                for (TrayListener* listener : listeners) {
                    if (reason == QSystemTrayIcon::Trigger)
                        listener->onTrayIconMouseDown();
                    else if (reason == QSystemTrayIcon::Context)
                        listener->onTrayIconRightMouseDown();
                }
            });
}

QtTrayIcon::~QtTrayIcon() = default;

void QtTrayIcon::setIcon(const QString& assetPath) {
    if (!icon_)
        return;
    iconPath_ = assetPath;
    icon_->setIcon(QIcon(QStringLiteral(":/") + assetPath));
    if (!icon_->isVisible())
        icon_->show();
}

void QtTrayIcon::showMessage(const QString& title, const QString& text) {
    if (icon_)
        icon_->showMessage(title, text, QSystemTrayIcon::Warning, 20000);
}

void QtTrayIcon::setToolTip(const QString& text) {
    if (icon_)
        icon_->setToolTip(text);
}

void QtTrayIcon::fillMenu(QMenu& menu, const TrayMenu& model,
                          const std::function<void(const QString&)>& onClick) {
    menu.clear();
    for (const TrayMenuItem& item : model) {
        switch (item.type) {
        case TrayMenuItem::Type::separator:
            menu.addSeparator();
            break;
        case TrayMenuItem::Type::submenu: {
            QMenu* sub = menu.addMenu(item.label);
            sub->setEnabled(!item.disabled);
            fillMenu(*sub, item.submenu, onClick);
            break;
        }
        case TrayMenuItem::Type::normal:
        case TrayMenuItem::Type::checkbox: {
            QAction* action = menu.addAction(item.label);
            action->setEnabled(!item.disabled);
            if (item.type == TrayMenuItem::Type::checkbox) {
                action->setCheckable(true);
                action->setChecked(item.checked);
            }
            const QString key = item.key;
            QObject::connect(action, &QAction::triggered, &menu, [onClick, key] { onClick(key); });
            break;
        }
        }
    }
}

void QtTrayIcon::setContextMenu(const TrayMenu& model) {
    if (menu_)
        fillMenu(*menu_, model, [this](const QString& key) { clicked(key); });
}

void QtTrayIcon::clicked(const QString& key) {
    const auto listeners = listeners_;
    for (TrayListener* listener : listeners)
        listener->onTrayMenuItemClick(key);
}

void QtTrayIcon::popUpContextMenu() {
    // The tray may already have opened it on the same press.
    if (menu_ && !menu_->isVisible())
        menu_->popup(QCursor::pos());
}

std::optional<QRectF> QtTrayIcon::bounds() const {
    if (!icon_)
        return std::nullopt;
    const QRect rect = icon_->geometry();
    if (rect.isEmpty())
        return std::nullopt;
    return QRectF(rect);
}

void QtTrayIcon::addListener(TrayListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void QtTrayIcon::removeListener(TrayListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void QtTrayIcon::destroy() {
    if (icon_)
        icon_->hide();
    icon_.reset();
    menu_.reset();
}

} // namespace kibu
