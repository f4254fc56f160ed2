#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kibu {

namespace detail {

// Listener table shared between a stream and its subscriptions, so that a subscription may
// outlive its stream (or the other way round) without dangling.
struct ListenerTableBase {
    virtual ~ListenerTableBase() = default;
    virtual void remove(std::uint64_t id) = 0;
};

} // namespace detail

// Cancels its listener when destroyed or cancelled. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerTableBase> table, std::uint64_t id)
        : table_(std::move(table)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            table_ = std::move(other.table_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (auto table = table_.lock())
            table->remove(id_);
        table_.reset();
        id_ = 0;
    }
    bool isActive() const { return !table_.expired() && id_ != 0; }

private:
    std::weak_ptr<detail::ListenerTableBase> table_;
    std::uint64_t id_ = 0;
};

// A broadcast stream: every value added goes to the listeners subscribed at that moment, later,
// from the event loop, in the order added. Nothing is replayed to later listeners. Lives on the
// UI thread.
template <class T>
class Stream {
public:
    using Listener = std::function<void(const T&)>;

    Stream() : table_(std::make_shared<Table>()), poster_(std::make_unique<QObject>()) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    [[nodiscard]] Subscription listen(Listener listener) {
        const auto id = ++table_->nextId;
        table_->listeners.emplace(id, std::move(listener));
        return Subscription(table_, id);
    }

    void add(T value) {
        if (closed_ || table_->listeners.empty())
            return;
        std::vector<std::uint64_t> ids;
        ids.reserve(table_->listeners.size());
        for (const auto& entry : table_->listeners)
            ids.push_back(entry.first);
        std::weak_ptr<Table> weak = table_;
        // Posted events to one receiver are delivered in the order they were posted.
        QMetaObject::invokeMethod(
            poster_.get(),
            [weak, ids = std::move(ids), value = std::move(value)] {
                for (auto id : ids) {
                    auto table = weak.lock();
                    if (!table)
                        return;
                    auto it = table->listeners.find(id);
                    if (it == table->listeners.end())
                        continue; // cancelled before delivery
                    auto listener = it->second; // the listener may cancel itself while running
                    listener(value);
                }
            },
            Qt::QueuedConnection);
    }

    void close() { closed_ = true; }
    bool isClosed() const { return closed_; }
    bool hasListeners() const { return !table_->listeners.empty(); }

private:
    struct Table : detail::ListenerTableBase {
        std::map<std::uint64_t, Listener> listeners;
        std::uint64_t nextId = 0;
        void remove(std::uint64_t id) override { listeners.erase(id); }
    };

    std::shared_ptr<Table> table_;
    std::unique_ptr<QObject> poster_;
    bool closed_ = false;
};

} // namespace kibu
