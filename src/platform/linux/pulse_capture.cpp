/*
 * Runs `pactl` twice, first for the recording streams and then for the sources, and joins the two
 * tables on the source index. One stream on a source that is not a monitor is enough for true. A
 * failed listing counts as no capture.
 */
#include "platform/linux/pulse_capture.h"

#include <QHash>
#include <QProcess>
#include <QStringList>

#include <optional>

namespace kibu {
namespace {

// The tab-separated lines of `pactl list short <what>`, or none when it could not run.
std::optional<QList<QStringList>> listShort(const QString& pactl, const QString& what) {
    QProcess process;
    process.setProgram(pactl);
    process.setArguments({QStringLiteral("list"), QStringLiteral("short"), what});
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // Also false when the program could not start; the kill then does nothing.
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(100);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char('\t'));
    // Empty output gives an empty list, distinct from the nullopt of a failure.
    return rows;
}

} // namespace

bool pulseCaptureActive(const QString& pactlPath) {
    if (pactlPath.isEmpty())
        return false;
    const auto outputs = listShort(pactlPath, QStringLiteral("source-outputs"));
    // With no stream recording, the second process is not started.
    if (!outputs || outputs->isEmpty())
        return false;
    const auto sources = listShort(pactlPath, QStringLiteral("sources"));
    if (!sources)
        return false;
    QHash<QString, QString> sourceNames; // index -> name
    for (const QStringList& row : *sources) {
        if (row.size() >= 2)
            sourceNames.insert(row.at(0), row.at(1));
    }
    // source-outputs rows: index, source index, client, driver, format.
    for (const QStringList& row : *outputs) {
        if (row.size() < 2)
            continue;
        // A stream row "7, 3" looks up source "3"; an index missing from the table, as when a
        // source appeared or vanished between the calls, gives an empty name and is skipped.
        const QString name = sourceNames.value(row.at(1));
        if (!name.isEmpty() && !name.endsWith(QLatin1String(".monitor")))
            return true;
    }
    return false;
}

} // namespace kibu
