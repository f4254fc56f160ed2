#include <QCoreApplication>

#include <gtest/gtest.h>

// Tests run with a core application so that streams and timers have an event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
