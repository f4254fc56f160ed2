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
    // Reads the whole file. A missing file is an empty store. A file that cannot be parsed, or
    // that holds JSON other than an object, is moved aside (".corrupt-<time>") and the store
    // starts empty. Throws PreferencesError when the location cannot be read or written, and
    // for a file far larger than any settings file or one that is not a regular file.
    static std::unique_ptr<PreferencesProvider> open(const QString& path);
    // Larger than this is no settings file of ours.
    static constexpr qint64 kMaxFileBytes = 1 << 20;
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
    // Where an unusable file found by open() was moved, with a line for the user that says so;
    // none when the file was fine.
    struct SetAside {
        QString movedTo;
        QString message;
    };
    const std::optional<SetAside>& setAside() const { return setAside_; }

private:
    explicit PreferencesProvider(QString path);
    void set(const QString& key, nlohmann::ordered_json value);
    const nlohmann::ordered_json* find(const QString& key) const;

    QString path_; // empty: memory only
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    bool dirty_ = false;       // memory holds changes the file does not
    bool flushQueued_ = false; // a flush waits on the event loop
    std::unique_ptr<QObject> flusher_;
    std::optional<SetAside> setAside_;
};

} // namespace kibu
