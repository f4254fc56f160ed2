// Writers killed at random moments: every reopen must hold exactly the completed appends.
#include "box_child_ops.h"
#include "box_test_util.h"
#include "data/sources/local/box_errors.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace kibu {
namespace {

using namespace test;

std::map<BoxKey, QByteArray> contents(const Box& box) {
    std::map<BoxKey, QByteArray> out;
    box.forEach([&](const BoxKey& key, const QByteArray& value) {
        out.emplace(key, QByteArray(value.constData(), value.size())); // lives past the visit
    });
    return out;
}

void spinFor(std::chrono::microseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
    }
}

TEST(BoxCrashTest, KilledWritersLeaveEveryCompletedAppendInOrderAndNothingElse) {
    QTemporaryDir dir;
    const auto seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);

    long completed = 0; // operations known to be in the box
    int kills = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    // At least 20 rounds however slow the machine, then as many as fit in a few seconds.
    for (int round = 0; round < 150 && (round < 20 || std::chrono::steady_clock::now() < deadline);
         ++round) {
        QProcess child;
        child.start(QStringLiteral(KIBU_BOX_CHILD),
                    {QStringLiteral("append"), dir.path(), QString::number(completed)});
        ASSERT_TRUE(child.waitForStarted());
        // Kill after a random number of completed appends (zero: possibly while it opens and
        // repairs the box), a random few microseconds into the next operation.
        const int target = int(random() % 150);
        QByteArray out;
        while (out.count('\n') < target && child.state() == QProcess::Running) {
            child.waitForReadyRead(2000);
            out += child.readAllStandardOutput();
        }
        spinFor(std::chrono::microseconds(random() % 400));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));
        out += child.readAllStandardOutput();
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "the writer stopped by itself: " << child.readAllStandardError().toStdString();
        ++kills;

        const long acknowledged = completed + long(out.count('\n'));
        std::unique_ptr<Box> box;
        ASSERT_NO_THROW(box = openBox(dir.path(), QStringLiteral("crash"))) << "round " << round;
        const auto found = contents(*box);
        // The operation after the last acknowledged one may have completed without being told.
        if (found == expectedAfter(acknowledged)) {
            completed = acknowledged;
        } else if (found == expectedAfter(acknowledged + 1)) {
            completed = acknowledged + 1;
        } else {
            FAIL() << "round " << round << ": the box holds " << found.size()
                   << " keys, which matches neither " << acknowledged << " nor "
                   << acknowledged + 1 << " completed operations";
        }
    }
    std::printf("%d writers killed, %ld operations completed\n", kills, completed);
    EXPECT_GT(completed, 200) << "the writers should have made progress";
}

TEST(BoxCrashTest, BoxHeldByAnotherProcessCannotBeOpened) {
    QTemporaryDir dir;
    QProcess holder;
    holder.start(QStringLiteral(KIBU_BOX_CHILD), {QStringLiteral("hold"), dir.path()});
    ASSERT_TRUE(holder.waitForStarted());
    QByteArray out;
    while (!out.contains("ready") && holder.waitForReadyRead(5000))
        out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ready"));

    EXPECT_THROW(openBox(dir.path(), QStringLiteral("crash")), BoxLockedError);
    holder.kill();
    holder.waitForFinished(5000);
    EXPECT_NO_THROW(openBox(dir.path(), QStringLiteral("crash")));
}

} // namespace
} // namespace kibu
