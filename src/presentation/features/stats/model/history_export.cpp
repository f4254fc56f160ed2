/*
 * Turns the stored stats history into three CSV tables in memory and saves them to a folder the
 * caller names. Each table starts with a header row and gets one row for each record that can be
 * decoded. A caller can ask existingIn which files would be replaced before it calls writeTo,
 * which builds all the content first and then saves file by file.
 */
#include "presentation/features/stats/model/history_export.h"

#include "core/enums/break_type.h"
#include "data/models/break_session/break_session_json.h"
#include "data/models/daily_stats/daily_stats.h"
#include "data/models/water_entry/water_entry.h"
#include "data/sources/local/stats_database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace kibu {
namespace {

// Both the content list and the check for existing files take their names from here, so the two
// cannot drift apart.
const QString kDaily = QStringLiteral("kibu-daily-stats.csv");
const QString kSessions = QStringLiteral("kibu-break-sessions.csv");
const QString kWater = QStringLiteral("kibu-water-entries.csv");

// Every field the export writes is a number, a name, a date or a time; nothing needs quoting.
void row(QByteArray& out, const QStringList& fields) {
    // The fields are joined as they are: a comma inside one would shift the columns after it, so a
    // new free-text column would need quoting first.
    out += fields.join(QLatin1Char(',')).toUtf8();
    out += "\r\n";
}

QString number(std::int64_t n) {
    return QString::number(n);
}
QString flag(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QStringList HistoryExport::fileNames() {
    return {kDaily, kSessions, kWater};
}

std::vector<HistoryExport::File> HistoryExport::files() const {
    QByteArray daily;
    row(daily,
        {QStringLiteral("date"), QStringLiteral("breaks_taken"), QStringLiteral("breaks_skipped"),
         QStringLiteral("focus_minutes"), QStringLiteral("emergency_skips")});
    db_.daily().forEach([&](const BoxKey& key, const QByteArray& value) {
        // Only day keys: a key that is not a date cannot come from Kibu and is left out.
        const auto* text = std::get_if<QString>(&key);
        if (!text || !QDate::fromString(*text, Qt::ISODate).isValid())
            return;
        // A record that does not decode is left out, so one unreadable value does not stop the
        // export.
        const auto json = StatsDatabase::decode(value);
        if (!json)
            return;
        const DailyStats day = DailyStats::fromJson(*json);
        // The date column is the record's key, and the order of the values must match the header
        // row above.
        row(daily, {*text, number(day.breaksTaken), number(day.skipsUsed), number(day.focusMinutes),
                    number(day.emergencySkipsUsed)});
    });

    QByteArray sessions;
    row(sessions, {QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("outcome"),
                   QStringLiteral("type"), QStringLiteral("emergency")});
    for (const auto& json : db_.readSessions()) {
        if (const auto s = breakSessionFromJson(json))
            row(sessions, {s->start.toIsoString(), s->end.toIsoString(), toName(s->outcome),
                           toName(s->type), flag(s->emergency)});
    }

    QByteArray water;
    row(water, {QStringLiteral("time"), QStringLiteral("ml")});
    db_.readAllWater([&](const StatsDatabase::Json& json) {
        if (const auto drink = WaterEntry::fromJson(json))
            row(water, {drink->time.toIsoString(), number(drink->ml)});
    });

    return {{kDaily, daily}, {kSessions, sessions}, {kWater, water}};
}

QStringList HistoryExport::existingIn(const QString& directory) {
    QStringList out;
    const QDir dir(directory);
    for (const QString& name : fileNames())
        if (QFileInfo::exists(dir.filePath(name)))
            out << name;
    return out;
}

void HistoryExport::writeTo(const QString& directory) const {
    const QDir dir(directory);
    if (!dir.exists())
        throw std::runtime_error(
            //: shown after "Could not export:"; %1 is a folder's path
            QCoreApplication::translate("Stats", "The folder %1 does not exist.")
                .arg(directory)
                .toStdString());
    // files() finishes before the first file is opened, so an error while reading the history
    // changes nothing on disk. If the second file then fails, the first is already replaced and
    // the third is not tried.
    for (const File& file : files()) {
        QSaveFile out(dir.filePath(file.name));
        // A short write counts as a failure. The target keeps its old content until commit()
        // succeeds.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size() ||
            !out.commit())
            //: shown after "Could not export:"; %1 is a file's name, %2 the reason
            throw std::runtime_error(QCoreApplication::translate("Stats", "Could not write %1: %2")
                                         .arg(file.name, out.errorString())
                                         .toStdString());
    }
}

} // namespace kibu
