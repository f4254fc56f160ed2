#pragma once

#include "core/random.h"
#include "data/models/exercise/exercise.h"

#include <QString>

#include <set>
#include <vector>

namespace kibu {

class PreferencesProvider;

// The fixed catalogue of stretch exercises, and the picks for each break: switched-off ones are
// left out, the last break's ones avoided while enough others remain, the rest shuffled.
class ExerciseRepository {
public:
    static const std::vector<Exercise>& catalogue();

    ExerciseRepository(PreferencesProvider& prefs, Random random)
        : prefs_(prefs), random_(std::move(random)) {}

    // At most `count` distinct exercises in the order the break shows them; remembers their
    // ids under "last_exercise_ids".
    std::vector<Exercise> pickForBreak(int count, const std::set<QString>& disabledIds);

private:
    PreferencesProvider& prefs_;
    Random random_;
};

} // namespace kibu
