#pragma once

#include "platform/card_notices.h"

#include <QDBusConnection>
#include <QObject>

namespace kibu {

// Card notices through the desktop's notification server (org.freedesktop.Notifications, which
// GNOME Shell and Plasma serve): a banner with the card's buttons as actions, never focused.
class FreedesktopNotices final : public QObject, public CardNotices {
    Q_OBJECT
public:
    // `standIn`: whether this desktop needs notices in place of cards (see cardsNeedNotices).
    FreedesktopNotices(QDBusConnection bus, bool standIn);

    // Qt on Wayland with no layer-shell to place a card with.
    static bool cardsNeedNotices();

    bool standInForCards() const override;
    void show(const CardNotice& notice, std::function<void(const QString&)> onAction) override;
    void withdraw() override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection bus_;
    bool standIn_;
    uint id_ = 0; // the notice up, 0 when none (or while its id is on its way)
    bool withdrawn_ = false;
    std::function<void(const QString&)> onAction_;
};

} // namespace kibu
