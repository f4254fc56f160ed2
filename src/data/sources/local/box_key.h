#pragma once

#include <QString>

#include <cstdint>
#include <variant>

namespace kibu {

// A key of a box: a 32-bit unsigned integer or a text of at most 255 UTF-8 bytes. Integer keys
// sort first, ascending, then text keys in code-unit order (so day keys sort by date).
using BoxKey = std::variant<std::uint32_t, QString>;

inline BoxKey textKey(const QString& text) { return BoxKey(std::in_place_index<1>, text); }
inline BoxKey intKey(std::uint32_t n) { return BoxKey(std::in_place_index<0>, n); }

} // namespace kibu
