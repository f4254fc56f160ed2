#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace kibu {

// A completion handle that any number of readers may await, before or after it completes. The
// producer completes it once, with or without an error; awaiting a failed one rethrows.
class Completion {
    struct State {
        bool done = false;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    // A handle that has already completed.
    Completion() : state_(std::make_shared<State>()) { state_->done = true; }

    // A handle and the function-like object that completes it.
    class Completer {
    public:
        void complete(std::exception_ptr error = nullptr) {
            if (!state_ || state_->done)
                return;
            state_->done = true;
            state_->error = error;
            auto waiters = std::move(state_->waiters);
            for (auto handle : waiters)
                handle.resume();
        }

    private:
        friend class Completion;
        explicit Completer(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    static std::pair<Completion, Completer> pending() {
        auto state = std::make_shared<State>();
        return {Completion(state), Completer(state)};
    }

    bool isDone() const { return state_->done; }
    std::exception_ptr error() const { return state_->error; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
            void await_resume() const {
                if (state->error)
                    std::rethrow_exception(state->error);
            }
        };
        return Awaiter{state_};
    }

private:
    explicit Completion(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

} // namespace kibu
