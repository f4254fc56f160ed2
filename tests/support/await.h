#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace kibu::test {

// Runs a task to its end on a nested event loop and returns its value or rethrows its error.
// QCoro::waitFor alone never returns when the task throws.
template <class T>
T runTask(QCoro::Task<T> task) {
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            try {
                co_await std::move(task);
            } catch (...) {
                error = std::current_exception();
            }
        }());
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> value;
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            try {
                value.emplace(co_await std::move(task));
            } catch (...) {
                error = std::current_exception();
            }
        }());
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}

} // namespace kibu::test
