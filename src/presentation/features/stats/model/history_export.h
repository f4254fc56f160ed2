#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kibu {

class StatsDatabase;

// The user's history as three CSV files (UTF-8, a header row, ISO dates and times, CRLF line
// ends) that any spreadsheet program reads.
class HistoryExport {
public:
    struct File {
        QString name;
        QByteArray content;
    };

    explicit HistoryExport(StatsDatabase& db)
        : db_(db) {}

    static QStringList fileNames();

    // Daily stats, break sessions and water entries, in that order, as stored now.
    std::vector<File> files() const;
    // The export's file names that already exist in `directory`.
    static QStringList existingIn(const QString& directory);
    // Writes the three files into `directory`, each atomically (a file is either written whole
    // or left as it was), replacing files of the same name. Throws std::runtime_error with a
    // readable message.
    void writeTo(const QString& directory) const;

private:
    StatsDatabase& db_;
};

} // namespace kibu
