#pragma once

#include "core/stream.h"

#include <utility>
#include <vector>

namespace kibu {

// Holds one state and publishes a new one only when it differs by value. After close() nothing
// is published and the subscriptions the cubit kept are cancelled.
template <class State>
class Cubit {
public:
    explicit Cubit(State initial) : state_(std::move(initial)) {}
    Cubit(const Cubit&) = delete;
    Cubit& operator=(const Cubit&) = delete;
    virtual ~Cubit() = default;

    const State& state() const { return state_; }
    Stream<State>& stream() { return stream_; }
    bool isClosed() const { return closed_; }

    virtual void close() {
        if (closed_)
            return;
        closed_ = true;
        subscriptions_.clear();
        stream_.close();
    }

protected:
    // Returns whether the state was published.
    bool publish(State next) {
        if (closed_ || next == state_)
            return false;
        state_ = std::move(next);
        stream_.add(state_);
        return true;
    }

    // Keeps a subscription until close().
    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

private:
    State state_;
    Stream<State> stream_;
    std::vector<Subscription> subscriptions_;
    bool closed_ = false;
};

} // namespace kibu
