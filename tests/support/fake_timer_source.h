/*
 * Hands out timers that follow no clock: periodic() and singleShot() both store an entry through
 * add(), and its callback runs only from inside fire() or fireAll(). The source and the returned
 * handle share that entry, so destroying the handle stops the timer while the entry stays in the
 * list. A test can therefore compare how many timers were ever created with how many still run.
 */
#pragma once

#include "core/timer_source.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace kibu::test {

// Timers that fire only when a test fires them; counts how many are running.
class FakeTimerSource final : public TimerSource {
public:
    struct Entry {
        std::chrono::milliseconds interval;
        bool single;
        std::function<void()> callback;
        bool active = true;
    };

    std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds interval,
                                          std::function<void()> callback) override {
        return add(interval, false, std::move(callback));
    }
    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay,
                                            std::function<void()> callback) override {
        return add(delay, true, std::move(callback));
    }

    int activeCount() const {
        int n = 0;
        for (const auto& e : entries_)
            n += e->active ? 1 : 0;
        return n;
    }
    int createdCount() const { return int(entries_.size()); }
    // The intervals of the running timers, in creation order.
    std::vector<std::chrono::milliseconds> activeIntervals() const {
        std::vector<std::chrono::milliseconds> out;
        for (const auto& e : entries_)
            if (e->active)
                out.push_back(e->interval);
        return out;
    }

    // Fires once every running timer of that interval, in creation order.
    void fire(std::chrono::milliseconds interval) {
        // The loop goes by index and reads size() anew because a callback may create timers, which
        // can move the vector's storage. A timer created that way with the same interval fires in
        // this same pass.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            auto entry = entries_[i];
            if (!entry->active || entry->interval != interval)
                continue;
            // A single shot is stopped before its callback runs, so activeCount() read inside the
            // callback no longer counts it.
            if (entry->single)
                entry->active = false;
            entry->callback();
        }
    }

    // Fires every running timer once, in creation order.
    void fireAll() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            auto entry = entries_[i];
            if (!entry->active)
                continue;
            if (entry->single)
                entry->active = false;
            entry->callback();
        }
    }

private:
    class Handle final : public TimerHandle {
    public:
        explicit Handle(std::shared_ptr<Entry> e) : entry_(std::move(e)) {}
        // Only the flag is cleared; the entry stays, so createdCount() does not go down.
        ~Handle() override { entry_->active = false; }

    private:
        std::shared_ptr<Entry> entry_;
    };

    std::unique_ptr<TimerHandle> add(std::chrono::milliseconds interval, bool single,
                                     std::function<void()> callback) {
        auto entry = std::make_shared<Entry>(Entry{interval, single, std::move(callback)});
        entries_.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace kibu::test
