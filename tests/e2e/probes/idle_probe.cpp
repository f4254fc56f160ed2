// Prints the idle time that the native host's "kibu/idle" channel reads, in seconds, one line
// per reading: `kibu_idle_probe [count] [interval_ms]`. Exits 2 when the session has no idle
// source.
#include "platform/linux/linux_host.h"
#include "platform/method_channel.h"

#include <QCoreApplication>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1;
    const int intervalMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    kibu::MethodChannelRegistry host;
    if (!kibu::registerIdleHandler(host))
        return 2;
    kibu::MethodChannel channel(host, QStringLiteral("kibu/idle"));
    int status = 0;
    QCoro::waitFor([&]() -> QCoro::Task<void> {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                QThread::msleep(intervalMs);
            try {
                const QVariant seconds = co_await channel.invokeMethod(QStringLiteral("getIdleSeconds"));
                std::printf("%.3f\n", seconds.toDouble());
                std::fflush(stdout);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "idle probe: %s\n", error.what());
                status = 1;
                co_return;
            }
        }
    }());
    return status;
}
