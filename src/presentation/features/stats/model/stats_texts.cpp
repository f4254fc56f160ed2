#include "presentation/features/stats/model/stats_texts.h"

#include <QCoreApplication>
#include <array>

namespace kibu {

QString streakLabel(std::int64_t n) {
    //: a streak's length. English: "1 day" / "%n days"
    return QCoreApplication::translate("Stats", "%n days", nullptr, int(n));
}

QStringList weekLabels(const std::vector<QDate>& dates) {
    // The app's own short names, translated with the rest of its texts.
    static const std::array<const char*, 7> names{
        QT_TRANSLATE_NOOP("Stats", "Mon"), QT_TRANSLATE_NOOP("Stats", "Tue"),
        QT_TRANSLATE_NOOP("Stats", "Wed"), QT_TRANSLATE_NOOP("Stats", "Thu"),
        QT_TRANSLATE_NOOP("Stats", "Fri"), QT_TRANSLATE_NOOP("Stats", "Sat"),
        QT_TRANSLATE_NOOP("Stats", "Sun")};
    QStringList out;
    for (std::size_t i = 0; i < dates.size(); ++i)
        //: a chart's label under today's bar, in place of the weekday
        out << (i + 1 == dates.size() ? QCoreApplication::translate("Stats", "Today")
                                      : QCoreApplication::translate("Stats", names[dates[i].dayOfWeek() - 1]));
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
    //: short month names under the year's water chart
    return {QCoreApplication::translate("Stats", "Jan"), QCoreApplication::translate("Stats", "Feb"),
            QCoreApplication::translate("Stats", "Mar"), QCoreApplication::translate("Stats", "Apr"),
            //: short month name; may be the same word as the full "May"
            QCoreApplication::translate("Stats", "May", "short"),
            QCoreApplication::translate("Stats", "Jun"), QCoreApplication::translate("Stats", "Jul"),
            QCoreApplication::translate("Stats", "Aug"), QCoreApplication::translate("Stats", "Sep"),
            QCoreApplication::translate("Stats", "Oct"), QCoreApplication::translate("Stats", "Nov"),
            QCoreApplication::translate("Stats", "Dec")};
}

} // namespace kibu
