// A child process for the box crash test. "append DIR FIRST" opens the box "crash" in DIR and
// carries out the write operations FIRST, FIRST+1, ... (see box_child_ops.h), printing each
// operation's number once it has completed, until it is killed. "hold DIR" opens the box, prints
// "ready" and waits to be killed.
#include "box_child_ops.h"
#include "core/await_sync.h"
#include "data/sources/local/box.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void say(const std::string& line) {
    const std::string text = line + "\n";
    // Unbuffered: a line on the pipe means the operation has completed.
    [[maybe_unused]] auto written = ::write(1, text.data(), text.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    const QString dir = QString::fromLocal8Bit(argv[2]);
    try {
        auto box = kibu::awaitSync(kibu::Box::open(QStringLiteral("crash"), dir));
        if (mode == "hold") {
            say("ready");
            for (;;)
                ::pause();
        }
        for (long op = argc > 3 ? std::atol(argv[3]) : 0;; ++op) {
            kibu::test::applyOp(*box, op);
            say(std::to_string(op));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
