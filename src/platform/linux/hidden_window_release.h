#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace kibu {

// Gives a window's native window and back buffer back to the system once the window has stayed
// hidden for a moment; Qt makes them again the next time it is shown. A hidden Qt window keeps a
// buffer the size it last had on screen (the break screen's is a whole screen) for as long as
// Kibu runs, while it spends most of the day in the tray.
class HiddenWindowRelease : public QObject {
public:
    explicit HiddenWindowRelease(QWidget& window,
                                 std::chrono::milliseconds after = std::chrono::seconds(5));

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QPointer<QWidget> window_;
    QTimer timer_;
};

} // namespace kibu
