#include "presentation/features/stats/model/stats_texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace kibu {

QString streakLabel(std::int64_t n) {
    //: a streak's length. English: "1 day" / "%n days"
    return QCoreApplication::translate("Stats", "%n days", nullptr, int(n));
}

QStringList weekLabels(const std::vector<QDate>& dates) {
    const QLocale locale;
    QStringList out;
    for (std::size_t i = 0; i < dates.size(); ++i)
        //: a chart's label under today's bar, in place of the weekday
        out << (i + 1 == dates.size()
                    ? QCoreApplication::translate("Stats", "Today")
                    : locale.standaloneDayName(dates[i].dayOfWeek(), QLocale::ShortFormat));
    return out;
}

QString mascotMessage(const StatsLoaded& state, const std::optional<QString>& name) {
    const std::int64_t breaks = state.today.breaksTaken;
    if (breaks >= state.dailyGoal)
        return QCoreApplication::translate("Stats", "Goal reached. Your back thanks you!");
    if (breaks > 0 && state.streak < 3)
        return QCoreApplication::translate("Stats", "Your back thanks you!");
    if (breaks > 0)
        //: the streak is always 3 days or more here. English: "%n days in a row. Keep going!"
        return QCoreApplication::translate("Stats", "%n days in a row. Keep going!", nullptr,
                                           int(state.streak));
    if (!name)
        return QCoreApplication::translate("Stats", "Ready for your first stretch?");
    //: %1 is the user's name
    return QCoreApplication::translate("Stats", "Ready for your first stretch, %1?").arg(*name);
}

QStringList monthLabels() {
    const QLocale locale;
    QStringList out;
    for (int month = 1; month <= 12; ++month)
        out << locale.standaloneMonthName(month, QLocale::ShortFormat);
    return out;
}

} // namespace kibu
