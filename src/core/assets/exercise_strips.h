#pragma once

#include <QString>
#include <array>

namespace kibu {

// The exercise frame strips the asset generator draws: the companion demonstrating each
// catalogue exercise, `frames` frames of `frameWidth` x `frameHeight` side by side.
struct ExerciseStripInfo {
    const char* id; // the exercise's id
    int frames;
    int frameWidth;
    int frameHeight;
};

inline constexpr std::array<ExerciseStripInfo, 9> kExerciseStrips{{
    {"back_extension", 6, 288, 240},
    {"neck_tilts", 8, 288, 240},
    {"shoulder_rolls", 8, 288, 240},
    {"chest_opener", 6, 288, 240},
    {"overhead_side_bend", 8, 288, 240},
    {"forward_fold", 6, 288, 240},
    {"marching", 8, 288, 240},
    {"eye_break", 6, 288, 240},
    {"deep_breathing", 8, 288, 240},
}};

// "assets/exercises/frames/<id>_<frames>f.png"; the Qt resource path is ":/" + this.
inline QString exerciseStripAsset(const ExerciseStripInfo& info) {
    return QStringLiteral("assets/exercises/frames/") + QLatin1String(info.id) + QLatin1Char('_') +
           QString::number(info.frames) + QStringLiteral("f.png");
}

} // namespace kibu
