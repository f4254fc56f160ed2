#pragma once

#include "platform/tray_icon.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QSystemTrayIcon;

namespace kibu {

class XEmbedFramePainter;

// The tray icon through QSystemTrayIcon; the menu model becomes a QMenu.
class QtTrayIcon final : public QObject, public TrayIcon {
public:
    QtTrayIcon();
    ~QtTrayIcon() override;

    void setIcon(const QString& assetPath) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(const TrayMenu& menu) override;
    void popUpContextMenu() override;
    void showMessage(const QString& title, const QString& text) override;
    std::optional<QRectF> bounds() const override;
    void addListener(TrayListener* listener) override;
    void removeListener(TrayListener* listener) override;
    void destroy() override;

    QSystemTrayIcon* systemTrayIcon() const { return icon_.get(); }
    QMenu* menu() const { return menu_.get(); }
    const QString& iconPath() const { return iconPath_; }

    // Fills a QMenu from the model; a click on an item calls onClick with its key.
    static void fillMenu(QMenu& menu, const TrayMenu& model,
                         const std::function<void(const QString&)>& onClick);

private:
    void clicked(const QString& key);

    std::unique_ptr<QSystemTrayIcon> icon_;
    std::unique_ptr<QMenu> menu_;
    // Frames straight onto an X11 tray icon's window; null on other platforms.
    std::unique_ptr<XEmbedFramePainter> frames_;
    std::vector<TrayListener*> listeners_;
    QString iconPath_;
    QHash<QString, QIcon> icons_;
    bool destroyed_ = false;
};

} // namespace kibu
