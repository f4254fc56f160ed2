#pragma once

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace kibu {

// One entry of the tray's context menu, free of any toolkit.
struct TrayMenuItem {
    enum class Type { normal, checkbox, separator, submenu };

    QString key; // empty for separators and submenus
    Type type = Type::normal;
    QString label;
    bool checked = false;
    bool disabled = false;
    std::vector<TrayMenuItem> submenu;

    bool operator==(const TrayMenuItem&) const = default;
};

using TrayMenu = std::vector<TrayMenuItem>;

// What the tray icon tells its owner.
class TrayListener {
public:
    virtual ~TrayListener() = default;
    virtual void onTrayIconMouseDown() {}
    virtual void onTrayIconRightMouseDown() {}
    virtual void onTrayMenuItemClick(const QString& /*key*/) {}
};

// The program's icon in the system tray.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    // An asset path such as "assets/tray/base_1.ico".
    virtual void setIcon(const QString& assetPath) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setContextMenu(const TrayMenu& menu) = 0;
    // Opens the menu at the icon without bringing the app to the front.
    virtual void popUpContextMenu() = 0;
    // A short notice from the icon (a balloon or a desktop notification), for what the user
    // must learn without opening a window.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    // The icon's screen rectangle in logical pixels; none when the tray does not tell.
    virtual std::optional<QRectF> bounds() const = 0;
    virtual void addListener(TrayListener* listener) = 0;
    virtual void removeListener(TrayListener* listener) = 0;
    virtual void destroy() = 0;
};

} // namespace kibu
