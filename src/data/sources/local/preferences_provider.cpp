#include "data/sources/local/preferences_provider.h"

#include "core/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kibu {
namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw PreferencesError(
        QStringLiteral("cannot use the preferences file %1: %2").arg(path, reason).toStdString());
}

} // namespace

PreferencesProvider::PreferencesProvider(QString path)
    : path_(std::move(path)), flusher_(std::make_unique<QObject>()) {}

PreferencesProvider::~PreferencesProvider() {
    // Nothing the user changed is lost at exit.
    if (dirty_)
        flush();
}

std::unique_ptr<PreferencesProvider> PreferencesProvider::inMemory() {
    return std::unique_ptr<PreferencesProvider>(new PreferencesProvider(QString()));
}

std::unique_ptr<PreferencesProvider> PreferencesProvider::open(const QString& path) {
    std::unique_ptr<PreferencesProvider> store(new PreferencesProvider(path));
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QDir().mkpath(dir))
        fail(path, QStringLiteral("the folder %1 cannot be created").arg(dir));
    if (!QFileInfo(dir).isWritable())
        fail(path, QStringLiteral("the folder %1 is not writable").arg(dir));
    if (!info.exists())
        return store;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.trimmed().isEmpty())
        return store;

    auto parsed = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(),
                                                nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        store->values_ = std::move(parsed);
        return store;
    }

    // A torn write or a bad hand edit must not keep Kibu from starting: keep the file for the
    // user to look at, and start from the defaults.
    const QString stem =
        path + QStringLiteral(".corrupt-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n) // never overwrite an earlier copy
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, aside))
        fail(path, QStringLiteral("it cannot be parsed and cannot be moved to %1").arg(aside));
    logLine("PreferencesProvider", QStringLiteral("could not parse %1, moved it to %2, starting "
                                                  "from the defaults")
                                       .arg(path, aside));
    return store;
}

const nlohmann::ordered_json* PreferencesProvider::find(const QString& key) const {
    auto it = values_.find(utf8(key));
    return it == values_.end() ? nullptr : &*it;
}

std::optional<bool> PreferencesProvider::getBool(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_boolean())
        return std::nullopt;
    return v->get<bool>();
}

std::optional<std::int64_t> PreferencesProvider::getInt(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_number_integer())
        return std::nullopt;
    return v->get<std::int64_t>();
}

std::optional<QString> PreferencesProvider::getString(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromStdString(v->get_ref<const std::string&>());
}

void PreferencesProvider::set(const QString& key, nlohmann::ordered_json value) {
    values_[utf8(key)] = std::move(value);
    if (path_.isEmpty() || dirty_)
        return;
    dirty_ = true;
    // Every write of this event-loop step goes out in one file write.
    QMetaObject::invokeMethod(flusher_.get(), [this] { flush(); }, Qt::QueuedConnection);
}

QCoro::Task<void> PreferencesProvider::setBool(const QString& key, bool value) {
    set(key, value);
    co_return;
}

QCoro::Task<void> PreferencesProvider::setInt(const QString& key, std::int64_t value) {
    set(key, value);
    co_return;
}

QCoro::Task<void> PreferencesProvider::setString(const QString& key, const QString& value) {
    set(key, utf8(value));
    co_return;
}

bool PreferencesProvider::flush() {
    if (path_.isEmpty() || !dirty_)
        return true;
    dirty_ = false;
    const std::string text = values_.dump(2) + "\n";
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return true;
    // Kept in memory; the next change tries again.
    logLine("PreferencesProvider",
            QStringLiteral("could not write %1: %2").arg(path_, file.errorString()));
    return false;
}

} // namespace kibu
