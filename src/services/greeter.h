#pragma once

#include "core/random.h"

#include <QString>

#include <optional>

namespace kibu {

class SettingsRepository;

// The user's name, and now and then a line personalised with it.
class Greeter {
public:
    Greeter(SettingsRepository& settings, Random random)
        : settings_(settings), random_(std::move(random)) {}

    // The setting userName, or none when it is empty.
    std::optional<QString> name() const;
    // The personal line (with "{name}" filled in) about one time in three for a user with a
    // name; the plain line otherwise.
    QString line(const QString& plain, const QString& personal);

private:
    SettingsRepository& settings_;
    Random random_;
};

} // namespace kibu
