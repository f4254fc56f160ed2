#pragma once

#include "presentation/features/about/model/about_cubit.h"

#include <QString>

namespace kibu {

// "Together you have taken 12 breaks, 5h 20m of focus, 3.5 L of water.", or the line for a
// fresh start.
QString historyLine(const AboutState& state);
// The short note under the title.
QString aboutNote();

} // namespace kibu
