// The floor for the idle-cost benchmark: the least a Qt tray program with a one-second timer
// costs on this machine. A tray icon with a small menu, and a timer that counts seconds into
// the tooltip's text without setting it, as a countdown that changes nothing on screen would.
// With --frames its icon also changes four times a second, as an animated tray icon does: the
// floor for a program whose icon moves while its timer runs.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kibu-tray-floor"));
    QApplication::setQuitOnLastWindowClosed(false);

    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setBrush(QColor(0xF2, 0x9E, 0x4C));
        painter.drawEllipse(2, 2, 18, 18);
    }
    QSystemTrayIcon icon{QIcon(pixmap)};
    QMenu menu;
    menu.addAction(QStringLiteral("Start"));
    menu.addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
    icon.setContextMenu(&menu);
    icon.setToolTip(QStringLiteral("floor"));
    icon.show();

    long long ticks = 0;
    QTimer timer;
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();

    // Two frames of the same size, swapped on a coarse timer as the tray's animation is.
    QPixmap other(22, 22);
    other.fill(Qt::transparent);
    {
        QPainter painter(&other);
        painter.setBrush(QColor(0x4C, 0x9E, 0xF2));
        painter.drawEllipse(2, 2, 18, 18);
    }
    const QIcon frames[] = {QIcon(pixmap), QIcon(other)};
    int frame = 0;
    QTimer animation;
    animation.setTimerType(Qt::CoarseTimer);
    animation.setInterval(250);
    QObject::connect(&animation, &QTimer::timeout, [&] {
        frame = 1 - frame;
        icon.setIcon(frames[frame]);
    });
    if (argc > 1 && std::strcmp(argv[1], "--frames") == 0)
        animation.start();
    return QApplication::exec();
}
