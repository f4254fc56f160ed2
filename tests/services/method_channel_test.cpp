/*
 * Exercises named channels whose calls reach a handler registered on a host and come back as
 * awaitable tasks. Each test sets up a MethodChannelRegistry, builds a MethodChannel over it and
 * drives the call with awaitSync(), which runs the event loop until the task ends. Values,
 * platform errors and a missing handler all surface at the await. The channel refers to the host
 * by name, so a handler may be set or removed after the channel was built.
 */
#include "platform/method_channel.h"
#include "core/await_sync.h"
#include "support/events.h"

#include <QVariantMap>

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace kibu {
namespace {

QCoro::Task<QVariant> answer(QVariant value) { co_return value; }

TEST(MethodChannelTest, ReportsTheHandlersValueNotBeforeTheEventLoopRuns) {
    MethodChannelRegistry host;
    QString seenMethod;
    host.setHandler(QStringLiteral("kibu/idle"), [&](MethodCall call) {
        seenMethod = call.method;
        return answer(12.5);
    });
    MethodChannel channel(host, QStringLiteral("kibu/idle"));

    bool done = false;
    QVariant result;
    // Named: the coroutine reads its captures through the lambda, which must outlive it.
    auto call = [&]() -> QCoro::Task<void> {
        result = co_await channel.invokeMethod(QStringLiteral("getIdleSeconds"));
        done = true;
    };
    // The task starts at once and runs up to its first suspension. If invokeMethod() could finish
    // without suspending, done would already be true on the next line.
    auto task = call();
    EXPECT_FALSE(done) << "the answer must come from the event loop, not within the call";
    awaitSync(std::move(task));
    EXPECT_TRUE(done);
    EXPECT_EQ(seenMethod, QStringLiteral("getIdleSeconds"));
    EXPECT_EQ(result, QVariant(12.5));
}

TEST(MethodChannelTest, ReportsAPlatformErrorWithItsCodeAndMessage) {
    MethodChannelRegistry host;
    host.setHandler(QStringLiteral("kibu/system"), [](MethodCall) -> QCoro::Task<QVariant> {
        // The co_return below makes this lambda a coroutine, so the exception is kept in the task
        // and rethrown where it is awaited, not out of the handler call.
        throw PlatformError(QStringLiteral("audio"), QStringLiteral("no output device"));
        co_return {};
    });
    MethodChannel channel(host, QStringLiteral("kibu/system"));
    try {
        awaitSync(channel.invokeMethod(QStringLiteral("playChime")));
        FAIL() << "expected a platform error";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.code(), QStringLiteral("audio"));
        EXPECT_EQ(error.message(), QStringLiteral("no output device"));
        EXPECT_STREQ(error.what(), "audio: no output device");
    }
}

TEST(MethodChannelTest, ReportsNoHandlerForAnUnknownChannelAndAfterRemoval) {
    MethodChannelRegistry host;
    MethodChannel channel(host, QStringLiteral("kibu/meeting"));
    EXPECT_THROW(awaitSync(channel.invokeMethod(QStringLiteral("getMediaActivity"))),
                 NoHandlerError);

    host.setHandler(channel.name(), [](MethodCall) { return answer(QVariantMap{}); });
    EXPECT_NO_THROW(awaitSync(channel.invokeMethod(QStringLiteral("getMediaActivity"))));
    // A null handler removes the registration, so the same channel object goes back to reporting
    // NoHandlerError.
    host.setHandler(channel.name(), nullptr);
    EXPECT_FALSE(host.hasHandler(channel.name()));
    try {
        awaitSync(channel.invokeMethod(QStringLiteral("getMediaActivity")));
        FAIL() << "expected no handler";
    } catch (const NoHandlerError& error) {
        EXPECT_STREQ(error.what(), "no handler for getMediaActivity on channel kibu/meeting");
    }
}

TEST(MethodChannelTest, CallsStartedTogetherAreAnsweredInOrder) {
    MethodChannelRegistry host;
    int next = 0;
    host.setHandler(QStringLiteral("c"), [&](MethodCall) { return answer(++next); });
    MethodChannel channel(host, QStringLiteral("c"));
    std::vector<int> order;
    auto call = [&]() -> QCoro::Task<void> {
        order.push_back((co_await channel.invokeMethod(QStringLiteral("m"))).toInt());
    };
    // Both calls are started before either is awaited. The first must take 1 from the counter and
    // the second 2, and the results must be pushed in that order.
    auto a = call();
    auto b = call();
    awaitSync(std::move(a));
    awaitSync(std::move(b));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace kibu
