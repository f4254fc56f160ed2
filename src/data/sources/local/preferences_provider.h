#pragma once

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

class QObject;

namespace kibu {

// Raised when the preferences location cannot be read or written at all.
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed values under string keys, read into memory once and persisted to one JSON file. Reads
// come from memory; a write is visible at once and reaches the file shortly after (writes made
// in one step of the event loop go out together, atomically).
class PreferencesProvider {
public:
    // Reads the whole file. A missing file is an empty store. A file that cannot be parsed is
    // moved aside (".corrupt-<time>") and the store starts empty. Throws PreferencesError when
    // the location cannot be read or written.
    static std::unique_ptr<PreferencesProvider> open(const QString& path);
    // A store that keeps its values in memory only.
    static std::unique_ptr<PreferencesProvider> inMemory();

    ~PreferencesProvider();
    PreferencesProvider(const PreferencesProvider&) = delete;
    PreferencesProvider& operator=(const PreferencesProvider&) = delete;

    std::optional<bool> getBool(const QString& key) const;
    std::optional<std::int64_t> getInt(const QString& key) const;
    std::optional<QString> getString(const QString& key) const;

    QCoro::Task<void> setBool(const QString& key, bool value);
    QCoro::Task<void> setInt(const QString& key, std::int64_t value);
    QCoro::Task<void> setString(const QString& key, const QString& value);

    // Writes pending changes now; false when the file could not be written.
    bool flush();
    QString path() const { return path_; }

private:
    explicit PreferencesProvider(QString path);
    void set(const QString& key, nlohmann::ordered_json value);
    const nlohmann::ordered_json* find(const QString& key) const;

    QString path_; // empty: memory only
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    bool dirty_ = false;
    std::unique_ptr<QObject> flusher_;
};

} // namespace kibu
