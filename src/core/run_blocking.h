#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace kibu {

// Runs a task to its end on a nested event loop and returns its result or rethrows its error.
// QCoro 0.8's own waitFor never returns when the task throws (its loop is never quit), so
// start-up and tests wait through this instead whenever the task may fail.
template <class T>
T runBlocking(QCoro::Task<T> task) {
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        auto guard = [](QCoro::Task<T> t, std::exception_ptr& e) -> QCoro::Task<void> {
            try {
                co_await std::move(t);
            } catch (...) {
                e = std::current_exception();
            }
        };
        QCoro::waitFor(guard(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result;
        auto guard = [](QCoro::Task<T> t, std::optional<T>& r,
                        std::exception_ptr& e) -> QCoro::Task<void> {
            try {
                r.emplace(co_await std::move(t));
            } catch (...) {
                e = std::current_exception();
            }
        };
        QCoro::waitFor(guard(std::move(task), result, error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

} // namespace kibu
