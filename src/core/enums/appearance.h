/*
 * Pairs each appearance value with a text name, which toName finds through the shared enumName
 * lookup.
 */
#pragma once

#include "core/enums/enum_names.h"

namespace kibu {

enum class Appearance { light, dark, system };

inline constexpr std::array<std::pair<Appearance, const char*>, 3> kAppearanceNames{{
    {Appearance::light, "light"}, {Appearance::dark, "dark"}, {Appearance::system, "system"}}};

inline QString toName(Appearance v) { return enumName(kAppearanceNames, v); }

} // namespace kibu
