#include "presentation/features/stats/model/stats_texts.h"

#include <array>

namespace kibu {

QString streakLabel(std::int64_t n) {
    return n == 1 ? QStringLiteral("1 day") : QString::number(n) + QStringLiteral(" days");
}

QStringList weekLabels(const std::vector<QDate>& dates) {
    // Fixed English names, whatever the system's locale.
    static const std::array<const char*, 7> names{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QStringList out;
    for (std::size_t i = 0; i < dates.size(); ++i)
        out << (i + 1 == dates.size() ? QStringLiteral("Today")
                                      : QString::fromLatin1(names[dates[i].dayOfWeek() - 1]));
    return out;
}

QString mascotMessage(const StatsLoaded& state, const std::optional<QString>& name) {
    const std::int64_t breaks = state.today.breaksTaken;
    if (breaks >= state.dailyGoal)
        return QStringLiteral("Goal reached. Your back thanks you!");
    if (breaks > 0 && state.streak < 3)
        return QStringLiteral("Your back thanks you!");
    if (breaks > 0)
        return QString::number(state.streak) + QStringLiteral(" days in a row. Keep going!");
    if (!name)
        return QStringLiteral("Ready for your first stretch?");
    return QStringLiteral("Ready for your first stretch, ") + *name + QStringLiteral("?");
}

QStringList monthLabels() {
    return {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
            QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
            QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
            QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
}

} // namespace kibu
