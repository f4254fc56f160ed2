#pragma once

#include <QCoreApplication>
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

    // `name` and `instruction` hold the catalogue's English source texts, the same in every
    // language; what a screen shows goes through these.
    QString displayName() const { return displayText(name); }
    QString displayInstruction() const { return displayText(instruction); }
    static QString displayText(const QString& source) {
        return QCoreApplication::translate("Exercises", source.toUtf8().constData());
    }

    // The exercise's clip among the app's assets.
    QString videoAsset() const {
        return QStringLiteral("assets/exercises/") + id + QStringLiteral(".mp4");
    }
};

} // namespace kibu
