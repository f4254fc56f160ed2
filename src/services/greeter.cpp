/*
 * Picks between a plain line and one carrying the user's name.
 */
#include "services/greeter.h"

#include "data/repositories/settings_repository.h"

namespace kibu {

std::optional<QString> Greeter::name() const {
    QString name = settings_.load().userName;
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

QString Greeter::line(const QString& plain, const QString& personal) {
    const std::optional<QString> who = name();
    if (!who)
        return plain;
    // Drawn only once a name exists, so nameless users use up no random numbers.
    if (random_.nextInt(3) != 0)
        return plain;
    return QString(personal).replace(QStringLiteral("{name}"), *who);
}

} // namespace kibu
