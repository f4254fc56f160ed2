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

// Shown to the user after "Kibu could not start: ", hence the lower-case start.
[[noreturn]] void fail(const QString& path, const QString& reason) {
    //: Follows "Kibu could not start: "; %1 is a file path, %2 the reason, such as "the folder
    //: /home/ana/.config/kibu is not writable"
    throw PreferencesError(
        QCoreApplication::translate("Errors", "cannot use the preferences file %1: %2")
            .arg(path, reason)
            .toStdString());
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
        //: Why the preferences file cannot be used; %1 is a folder path
        fail(path,
             QCoreApplication::translate("Errors", "the folder %1 cannot be created").arg(dir));
    if (!QFileInfo(dir).isWritable())
        //: Why the preferences file cannot be used; %1 is a folder path
        fail(path, QCoreApplication::translate("Errors", "the folder %1 is not writable").arg(dir));
    if (!info.exists())
        return store;

    // A link to a device or a pipe would never end; Kibu would grow until it fails.
    if (!info.isFile())
        //: Why the preferences file cannot be used; "it" is the file
        fail(path, QCoreApplication::translate("Errors", "it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes)
        //: Why the preferences file cannot be used; "it" is the file, %1 a number of megabytes
        fail(path, QCoreApplication::translate(
                       "Errors", "it is larger than %1 MB, far more than any settings file")
                       .arg(kMaxFileBytes >> 20));
    file.close();
    if (bytes.trimmed().isEmpty())
        return store;

    auto parsed = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(),
                                                nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        store->values_ = std::move(parsed);
        return store;
    }
    const bool parses = !parsed.is_discarded();

    // A torn write or a bad hand edit must not keep Kibu from starting: keep the file for the
    // user to look at, and start from the defaults.
    const QString stem =
        path + QStringLiteral(".corrupt-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n) // never overwrite an earlier copy
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, aside)) {
        if (parses)
            //: Why the preferences file cannot be used; "it" is the file, %1 the path it could
            //: not be moved to
            fail(path, QCoreApplication::translate("Errors",
                                                   "it holds JSON that is not an object of "
                                                   "settings and cannot be moved to %1")
                           .arg(aside));
        //: Why the preferences file cannot be used; "it" is the file, %1 the path it could not
        //: be moved to
        fail(path, QCoreApplication::translate("Errors",
                                               "it cannot be parsed and cannot be moved to %1")
                       .arg(aside));
    }
    logLine("PreferencesProvider",
            (parses ? QStringLiteral("%1 holds JSON that is not an object of settings, moved it "
                                     "to %2, starting from the defaults")
                    : QStringLiteral("could not parse %1, moved it to %2, starting from the "
                                     "defaults"))
                .arg(path, aside));
    QString notice;
    if (parses)
        //: Desktop notice at start-up; %1 is the path the file was moved to
        notice = QCoreApplication::translate(
            "Notices", "The settings file held something other than settings, so Kibu started "
                       "with its default settings. The file was kept as %1.");
    else
        //: Desktop notice at start-up; %1 is the path the file was moved to
        notice = QCoreApplication::translate(
            "Notices", "The settings file could not be read, so Kibu started with its default "
                       "settings. The damaged file was kept as %1.");
    store->setAside_ = SetAside{aside, notice.arg(aside)};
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
    const std::string name = utf8(key);
    auto it = values_.find(name);
    // A value that does not change writes nothing: several services store on every tick.
    if (it != values_.end() && it->type() == value.type() && *it == value)
        return;
    values_[name] = std::move(value);
    if (path_.isEmpty())
        return;
    dirty_ = true;
    if (flushQueued_)
        return;
    flushQueued_ = true;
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
    flushQueued_ = false;
    if (path_.isEmpty() || !dirty_)
        return true;
    const std::string text = values_.dump(2) + "\n";
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit()) {
        dirty_ = false;
        return true;
    }
    // Kept in memory; the next change, or the exit, tries again.
    logLine("PreferencesProvider",
            QStringLiteral("could not write %1: %2").arg(path_, file.errorString()));
    return false;
}

} // namespace kibu
