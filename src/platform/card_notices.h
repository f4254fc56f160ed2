#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace kibu {

// A notice that stands in for a corner card.
struct CardNotice {
    QString title;
    QString body;
    // (key, label) of each button, in order.
    std::vector<std::pair<QString, QString>> actions;
};

// The desktop's own notifications, used in place of the corner cards where the desktop cannot
// keep a card in a corner without handing it the focus (GNOME on Wayland: no layer-shell, and
// every new window is placed by the shell and focused).
class CardNotices {
public:
    virtual ~CardNotices() = default;
    // Whether cards go out as notices on this desktop.
    virtual bool standInForCards() const = 0;
    // Shows the notice, replacing the one up; `onAction` gets the key of the button chosen.
    virtual void show(const CardNotice& notice, std::function<void(const QString&)> onAction) = 0;
    // Takes the notice down, if one is up.
    virtual void withdraw() = 0;
};

} // namespace kibu
