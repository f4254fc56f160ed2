#pragma once

#include <QString>

namespace kibu {

// One stretch exercise of the catalogue.
struct Exercise {
    QString id;
    QString name;
    QString instruction;
    int seconds = 0;
    QString animation; // a SpriteAnimation value name

    bool operator==(const Exercise&) const = default;

    // The exercise's clip among the app's assets.
    QString videoAsset() const {
        return QStringLiteral("assets/exercises/") + id + QStringLiteral(".mp4");
    }
};

} // namespace kibu
