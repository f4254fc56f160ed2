/*
 * Covers the delivery rules of the stream and of the cubit built on it. Added values are queued
 * and reach listeners when the event loop runs, so the tests call drainEvents before they look at
 * results. Subscriptions decide who still receives a queued value, and closing either end stops
 * further delivery.
 */
#include "core/cubit.h"
#include "core/stream.h"
#include "support/events.h"

#include <gtest/gtest.h>

#include <vector>

namespace kibu {
namespace {

using test::drainEvents;

TEST(StreamTest, DeliversLaterInOrderWithoutReplay) {
    Stream<int> stream;
    stream.add(0); // before any listener: lost, not replayed
    std::vector<int> seen;
    auto sub = stream.listen([&](int v) { seen.push_back(v); });
    stream.add(1);
    stream.add(2);
    EXPECT_TRUE(seen.empty()) << "delivery must wait for the event loop";
    std::vector<int> late;
    // Values 1 and 2 are still queued at this point, yet this listener must not get them: what
    // counts is when a value was added, not when it is delivered.
    auto lateSub = stream.listen([&](int v) { late.push_back(v); });
    stream.add(3);
    drainEvents();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(late, (std::vector<int>{3})) << "a listener gets only what came after it";
}

TEST(StreamTest, CancelledSubscriptionGetsNothingMore) {
    Stream<int> stream;
    std::vector<int> seen;
    {
        auto sub = stream.listen([&](int v) { seen.push_back(v); });
        stream.add(1);
        // The 1 is already queued, so cancelling has to stop pending deliveries as well as later
        // ones.
        sub.cancel();
        stream.add(2);
    }
    auto scoped = std::make_unique<Subscription>(stream.listen([&](int v) { seen.push_back(v); }));
    stream.add(3);
    scoped.reset(); // destroyed before delivery
    drainEvents();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(stream.hasListeners());
}

TEST(StreamTest, ListenerMayCancelItselfAndSubscriptionMayOutliveStream) {
    Subscription survivor;
    {
        Stream<int> stream;
        int calls = 0;
        // Declared before the listener so that the callback can reach its own subscription. The
        // cancel runs during delivery of 1, and the queued 2 is then dropped.
        Subscription self;
        self = stream.listen([&](int) {
            ++calls;
            self.cancel();
        });
        stream.add(1);
        stream.add(2);
        drainEvents();
        EXPECT_EQ(calls, 1);
        survivor = stream.listen([](int) {});
        stream.add(3);
    } // stream gone with an event still queued
    drainEvents();
    // Cancelling must not touch the stream, which no longer exists.
    survivor.cancel();
    EXPECT_FALSE(survivor.isActive());
}

TEST(StreamTest, ClosedStreamDropsValues) {
    Stream<int> stream;
    int calls = 0;
    auto sub = stream.listen([&](int) { ++calls; });
    stream.close();
    stream.add(1);
    drainEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(stream.isClosed());
}

struct Counter {
    int value = 0;
    bool operator==(const Counter&) const = default;
};

class CounterCubit : public Cubit<Counter> {
public:
    CounterCubit() : Cubit(Counter{}) {}
    bool set(int v) { return publish(Counter{v}); }
    void follow(Stream<int>& source) {
        // The cubit holds the subscription, which is how its close also ends the flow from the
        // source.
        keep(source.listen([this](int v) { set(v); }));
    }
};

TEST(CubitTest, PublishesOnlyChangedStatesAndNothingAfterClose) {
    CounterCubit cubit;
    Stream<int> source;
    cubit.follow(source);
    std::vector<int> seen;
    auto sub = cubit.stream().listen([&](const Counter& c) { seen.push_back(c.value); });

    // The listener is told nothing about refused states, so it sees 1 and 2 once each.
    EXPECT_FALSE(cubit.set(0)) << "equal to the initial state";
    EXPECT_TRUE(cubit.set(1));
    EXPECT_FALSE(cubit.set(1));
    EXPECT_TRUE(cubit.set(2));
    drainEvents();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    cubit.close();
    EXPECT_FALSE(cubit.set(5));
    source.add(7); // its subscription was cancelled by close
    drainEvents();
    EXPECT_EQ(cubit.state().value, 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(source.hasListeners());
}

} // namespace
} // namespace kibu
