#pragma once

#include "animations.h"

namespace kibu::art {

// The companion demonstrating one catalogue exercise, by the exercise's id; empty for an id
// that has no drawing.
Frames drawExercise(const char* id, const Stage& stage);

} // namespace kibu::art
