#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

namespace kibu {

// Stored enumerations are written by value name. Each enum keeps one table of its names in
// declaration order; these two helpers read and write through it.
template <class E, std::size_t N>
QString enumName(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value)
            return QString::fromLatin1(name);
    return {};
}

// Exact, case-sensitive match of a value's name.
template <class E, std::size_t N>
std::optional<E> enumByName(const std::array<std::pair<E, const char*>, N>& table,
                            QStringView name) {
    for (const auto& [v, n] : table)
        if (name == QLatin1String(n))
            return v;
    return std::nullopt;
}

} // namespace kibu
