#include "data/sources/local/box.h"

#include "core/log.h"
#include "data/sources/local/box_errors.h"
#include "data/sources/local/box_frame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kibu {
namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

[[noreturn]] void fail(const QString& message) { throw BoxError(message.toStdString()); }

QByteArray path8(const QString& path) { return QFile::encodeName(path); }

bool exists(const QString& path) {
    struct stat st {};
    return ::stat(path8(path).constData(), &st) == 0;
}

int openFile(const QString& path, int flags) {
    int fd;
    do
        fd = ::open(path8(path).constData(), flags | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        //: %1 is a file path, %2 the system's reason ("Permission denied")
        fail(QCoreApplication::translate("Errors", "Could not open %1: %2")
                 .arg(path, systemError()));
    return fd;
}

// Reads up to `size` bytes from byte `from` of the file on; fewer when it shrank under us.
std::int64_t readFully(int fd, char* data, std::int64_t size, const QString& path,
                       std::int64_t from = 0) {
    std::int64_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, std::size_t(size - done), off_t(from + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            //: %1 is a file path, %2 the system's reason
            fail(QCoreApplication::translate("Errors", "Could not read %1: %2")
                     .arg(path, systemError()));
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// Reads the whole data file into pages of its own, handed back to the system when the buffer
// goes (a heap block this large could stay with the process). A big box is read at every start,
// and on a virtual machine the page faults of a fresh buffer cost more than the reading: ask for
// huge pages where the system gives them on request.
std::shared_ptr<const char> readPages(int fd, const QString& path, std::int64_t& size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        fail(QCoreApplication::translate("Errors", "Could not read %1: %2")
                 .arg(path, systemError()));
    size = st.st_size;
    if (size == 0)
        return {};
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    const std::size_t length = std::size_t(size) + kHugePage;
    void* base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        fail(QCoreApplication::translate("Errors", "Could not read %1: %2")
                 .arg(path, systemError()));
    std::shared_ptr<const char> buffer(
        reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(base) + kHugePage - 1) &
                                ~(kHugePage - 1)),
        [base, length](const char*) { ::munmap(base, length); });
    char* data = const_cast<char*>(buffer.get());
    if (std::size_t(size) >= kHugePage / 2) // a small box would waste most of a huge page
        ::madvise(data, std::size_t(size), MADV_HUGEPAGE); // a hint; fine when refused
    size = readFully(fd, data, size, path);
    return buffer;
}

// Makes a rename inside `dir` survive a power cut; a failure here loses nothing now.
void syncDirectory(const QString& dir) {
    const int fd = ::open(path8(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A value in a read buffer, valid as long as the buffer.
QByteArray slice(QByteArrayView view) {
    return QByteArray::fromRawData(view.data(), view.size());
}

template <class K>
auto lowerBound(auto& index, const K& key) {
    return std::lower_bound(index.begin(), index.end(), key,
                            [](const auto& slot, const K& k) { return slot.first < k; });
}

template <class K, class P>
bool placeIn(std::vector<std::pair<K, P>>& index, const K& key, P where) {
    // Keys mostly come in order (adds, days): no search for a key past the last.
    if (index.empty() || index.back().first < key) {
        index.emplace_back(key, where);
        return false;
    }
    auto it = lowerBound(index, key);
    if (it != index.end() && it->first == key) {
        it->second = where;
        return true;
    }
    index.emplace(it, key, where);
    return false;
}

template <class K, class P>
bool removeFrom(std::vector<std::pair<K, P>>& index, const K& key) {
    auto it = lowerBound(index, key);
    if (it == index.end() || !(it->first == key))
        return false;
    index.erase(it);
    return true;
}

// `what` is one of the frame problems below, marked for translation.
std::string unreadableFrame(const char* what, const QString& path, std::int64_t offset) {
    //: %1 is the problem found ("Unsupported key type."), %2 the stats file's path, %3 a byte
    //: offset in it
    return QCoreApplication::translate(
               "Errors", "%1 Frame might be corrupted. The stats file %2 holds a frame at byte %3 "
                         "that Kibu cannot read. Kibu has not changed the file. To start Kibu "
                         "with an empty history in its place, move the file out of that folder "
                         "and start Kibu again.")
        .arg(QCoreApplication::translate("Errors", what), path)
        .arg(offset)
        .toStdString();
}

} // namespace

Box::Box(QString name, QString directory, BoxIo& io) : name_(name.toLower()), io_(io) {
    const QDir dir(QDir::cleanPath(directory));
    dataPath_ = dir.filePath(name_ + QStringLiteral(".cask"));
    compactPath_ = dir.filePath(name_ + QStringLiteral(".caskc"));
    lockPath_ = dir.filePath(name_ + QStringLiteral(".lock"));
}

Box::~Box() {
    if (fd_ >= 0)
        ::close(fd_);
    if (lockFd_ >= 0)
        ::close(lockFd_); // releases the lock
}

QCoro::Task<std::unique_ptr<Box>> Box::open(QString name, QString directory, BoxIo& io) {
    const QString dir = QDir::cleanPath(directory);
    if (!QDir().mkpath(dir))
        //: %1 is a folder path
        fail(QCoreApplication::translate("Errors", "Could not create the folder %1").arg(dir));
    std::unique_ptr<Box> box(new Box(std::move(name), dir, io));
    box->openFiles();
    box->load();
    co_return box;
}

void Box::openFiles() {
    // The lock comes first: a second process must not touch a compaction copy that the first
    // one is still writing.
    lockFd_ = openFile(lockPath_, O_RDWR | O_CREAT);
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(lockFd_);
        lockFd_ = -1;
        if (error == EWOULDBLOCK)
            //: %1 is the path of a stats file
            throw BoxLockedError(
                QCoreApplication::translate(
                    "Errors", "Kibu is already running (another Kibu process has %1 open). "
                              "Only one Kibu can run at a time.")
                    .arg(dataPath_)
                    .toStdString());
        errno = error;
        //: %1 is a file path, %2 the system's reason
        fail(QCoreApplication::translate("Errors", "Could not lock %1: %2")
                 .arg(lockPath_, systemError()));
    }

    const bool hasData = exists(dataPath_);
    const bool hasCopy = exists(compactPath_);
    if (hasData && hasCopy) {
        // An unfinished compaction: the data file is still whole.
        if (::unlink(path8(compactPath_).constData()) != 0)
            //: %1 is a file path, %2 the system's reason
            fail(QCoreApplication::translate("Errors", "Could not delete %1: %2")
                     .arg(compactPath_, systemError()));
    } else if (!hasData && hasCopy) {
        logLine("Box", QStringLiteral("Restoring compacted file."));
        io_.replace(compactPath_, dataPath_);
    }
    fd_ = openFile(dataPath_, O_RDWR | O_CREAT);

    const QByteArray note = QStringLiteral("{\"pid\":%1,\"opened\":\"%2\"}")
                                .arg(::getpid())
                                .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                                .toUtf8();
    // Nothing reads the note; it only tells a curious user who holds the lock.
    if (::ftruncate(lockFd_, 0) == 0)
        [[maybe_unused]] ssize_t written = ::pwrite(lockFd_, note.constData(), note.size(), 0);
}

void Box::load() {
    // Read in one go and walked without an allocation per frame, which keeps the start-up of a
    // large box short; only the keys and places stay once the buffer goes.
    std::int64_t size = 0;
    const auto loaded = readPages(fd_, dataPath_, size);
    const QByteArrayView view(loaded.get(), size);
    std::int64_t offset = 0;
    while (true) {
        auto result = box_frame::read(view, offset);
        using box_frame::Outcome;
        if (result.outcome == Outcome::end)
            break;
        if (result.outcome == Outcome::badKeyKind)
            throw BoxFrameError(
                //: Begins the damaged stats file message: a stored key of an unknown kind
                unreadableFrame(QT_TRANSLATE_NOOP("Errors", "Unsupported key type."),
                                dataPath_, offset));
        if (result.outcome == Outcome::badValueKind)
            throw BoxFrameError(
                //: Begins the damaged stats file message: a stored value of an unknown kind
                unreadableFrame(QT_TRANSLATE_NOOP("Errors", "Unsupported value type."),
                                dataPath_, offset));
        if (result.outcome == Outcome::badLayout)
            throw BoxFrameError(
                //: Begins the damaged stats file message: a record laid out in an unknown way
                unreadableFrame(QT_TRANSLATE_NOOP("Errors", "Unsupported frame layout."),
                                dataPath_, offset));

        const auto& frame = result.frame;
        if (const auto* n = std::get_if<std::uint32_t>(&frame.key))
            highestIntKey_ = std::max<std::int64_t>(highestIntKey_, *n);
        if (!frame.value) {
            if (remove(frame.key))
                ++stale_;
        } else if (place(frame.key, Place{offset, frame.length})) {
            ++stale_;
        }
        offset += frame.length;
    }
    ints_.shrink_to_fit();
    texts_.shrink_to_fit();
    end_ = offset;
    if (offset == size)
        return;

    if (offset == 0 && size >= 4 && size >= std::int64_t(box_frame::readU32(view.data())))
        //: %1 is the path of the stats file
        throw BoxDamagedError(
            QCoreApplication::translate(
                "Errors", "The stats file %1 is damaged at its start, so Kibu cannot read it. "
                          "Kibu has not changed the file. To start Kibu with an empty history "
                          "in its place, move the file out of that folder (keep it if you want "
                          "to recover it later) and start Kibu again.")
                .arg(dataPath_)
                .toStdString());
    // A torn or damaged tail: keep what came before it. A damaged frame in the middle takes
    // every later frame with it, so the cut-off bytes are kept beside the box first.
    const QString copy = keepDamagedTail(view.sliced(offset));
    logLine("Box", QStringLiteral("Recovering corrupted box. The %1 bytes of %2 from byte %3 on "
                                  "were copied to %4 before the cut.")
                       .arg(size - offset)
                       .arg(dataPath_)
                       .arg(offset)
                       .arg(copy));
    if (::ftruncate(fd_, off_t(offset)) != 0)
        //: %1 is a file path, %2 the system's reason
        fail(QCoreApplication::translate("Errors", "Could not repair %1: %2")
                 .arg(dataPath_, systemError()));
}

QString Box::keepDamagedTail(QByteArrayView tail) const {
    const QString stem = QFileInfo(dataPath_).dir().filePath(
        name_ + QStringLiteral(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = stem;
    int fd = -1;
    // O_EXCL: an earlier copy is never overwritten.
    for (int n = 2; fd < 0; ++n) {
        fd = ::open(path8(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            //: %1 and %2 are file paths, %3 the system's reason
            fail(QCoreApplication::translate("Errors",
                                             "Could not keep the damaged end of %1 in %2: %3")
                     .arg(dataPath_, path, systemError()));
        if (fd < 0)
            path = stem + QLatin1Char('-') + QString::number(n);
    }
    try {
        io_.writeAt(fd, 0, tail);
        // The copy must be on disk before the only other copy of these bytes is cut off.
        if (::fsync(fd) != 0)
            //: %1 is a file path, %2 the system's reason
            fail(QCoreApplication::translate("Errors", "Could not write %1: %2")
                     .arg(path, systemError()));
    } catch (...) {
        ::close(fd);
        ::unlink(path8(path).constData());
        throw; // the data file stays uncut
    }
    ::close(fd);
    syncDirectory(QFileInfo(path).absolutePath());
    return path;
}

const Box::Place* Box::find(const BoxKey& key) const {
    if (const auto* n = std::get_if<std::uint32_t>(&key)) {
        auto it = lowerBound(ints_, *n);
        return it != ints_.end() && it->first == *n ? &it->second : nullptr;
    }
    const auto& text = std::get<QString>(key);
    auto it = lowerBound(texts_, text);
    return it != texts_.end() && it->first == text ? &it->second : nullptr;
}

bool Box::place(const BoxKey& key, Place where) {
    if (const auto* n = std::get_if<std::uint32_t>(&key))
        return placeIn(ints_, *n, where);
    return placeIn(texts_, std::get<QString>(key), where);
}

bool Box::remove(const BoxKey& key) {
    if (const auto* n = std::get_if<std::uint32_t>(&key))
        return removeFrom(ints_, *n);
    return removeFrom(texts_, std::get<QString>(key));
}

std::optional<QByteArrayView> Box::valueAt(QByteArrayView data, const BoxKey& key,
                                           Place where) const {
    const auto result = box_frame::read(data, where.offset);
    if (result.outcome == box_frame::Outcome::frame && result.frame.value &&
        result.frame.key == key && result.frame.length == where.length)
        return result.frame.value;
    logLine("Box", QStringLiteral("%1 no longer holds the value at byte %2; the file was "
                                  "changed while Kibu had it open")
                       .arg(dataPath_)
                       .arg(where.offset));
    return std::nullopt;
}

std::optional<QByteArray> Box::get(const BoxKey& key) const {
    const Place* where = find(key);
    if (!where)
        return std::nullopt;
    QByteArray frame(qsizetype(where->length), Qt::Uninitialized);
    try {
        frame.truncate(
            qsizetype(readFully(fd_, frame.data(), frame.size(), dataPath_, where->offset)));
    } catch (const BoxError& error) {
        logLine("Box", QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    // Read at offset 0 of the frame's own bytes.
    const auto value = valueAt(frame, key, Place{0, where->length});
    if (!value)
        return std::nullopt;
    return value->toByteArray();
}

std::vector<BoxKey> Box::keys() const {
    std::vector<BoxKey> out;
    out.reserve(size());
    for (const auto& slot : ints_)
        out.push_back(intKey(slot.first));
    for (const auto& slot : texts_)
        out.push_back(textKey(slot.first));
    return out;
}

std::vector<QByteArray> Box::values() const {
    std::vector<QByteArray> out;
    out.reserve(size());
    forEach([&](const BoxKey&, const QByteArray& value) {
        out.emplace_back(value.constData(), value.size());
    });
    return out;
}

void Box::forEach(const std::function<void(const BoxKey&, const QByteArray&)>& visit) const {
    if (size() == 0)
        return;
    std::int64_t length = 0;
    const auto pages = readPages(fd_, dataPath_, length);
    const QByteArrayView data(pages.get(), length);
    const auto visitAt = [&](const BoxKey& key, Place where) {
        if (const auto value = valueAt(data, key, where))
            visit(key, slice(*value));
    };
    for (const auto& [n, where] : ints_)
        visitAt(intKey(n), where);
    for (const auto& [text, where] : texts_)
        visitAt(textKey(text), where);
}

QCoro::Task<void> Box::put(BoxKey key, QByteArray value) {
    const QByteArray frame = box_frame::encode(key, &value); // a bad key changes nothing
    // On failure nothing was placed: memory and file are as they were.
    const Place where = append(frame);
    if (const auto* n = std::get_if<std::uint32_t>(&key))
        highestIntKey_ = std::max<std::int64_t>(highestIntKey_, *n);
    if (place(key, where))
        ++stale_;

    if (needsCompaction()) {
        // The frame is safely written; a failed compaction only leaves the file longer and is
        // tried again after the next write.
        try {
            compact();
        } catch (const std::exception& error) {
            logLine("Box", QStringLiteral("compaction of %1 failed: %2")
                               .arg(name_, QString::fromUtf8(error.what())));
        }
    }
    co_return;
}

QCoro::Task<std::uint32_t> Box::add(QByteArray value) {
    if (highestIntKey_ >= std::int64_t(UINT32_MAX))
        //: %1 is the name of a stats store ("water_entries")
        fail(QCoreApplication::translate("Errors", "The box %1 has no integer key left")
                 .arg(name_));
    const auto key = std::uint32_t(highestIntKey_ + 1);
    co_await put(intKey(key), std::move(value));
    co_return key;
}

Box::Place Box::append(const QByteArray& frame) {
    try {
        io_.writeAt(fd_, end_, frame);
    } catch (...) {
        // Take back any part of the frame that reached the file; should this fail too, the next
        // frame overwrites the bytes and an open cuts off a torn tail.
        [[maybe_unused]] int ignored = ::ftruncate(fd_, off_t(end_));
        throw;
    }
    const Place where{end_, std::uint32_t(frame.size())};
    end_ += frame.size();
    return where;
}

bool Box::needsCompaction() const {
    // More than 60 stale frames, and more than 15 % of the live keys.
    return stale_ > 60 && stale_ * 100 > std::int64_t(size()) * 15;
}

void Box::compact() {
    if (compacting_)
        return;
    compacting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{compacting_};

    std::vector<Place*> live;
    live.reserve(size());
    for (auto& slot : ints_)
        live.push_back(&slot.second);
    for (auto& slot : texts_)
        live.push_back(&slot.second);
    std::sort(live.begin(), live.end(),
              [](const Place* a, const Place* b) { return a->offset < b->offset; });

    std::int64_t oldSize = 0;
    const auto oldPages = readPages(fd_, dataPath_, oldSize);
    const QByteArrayView old(oldPages.get(), oldSize);
    QByteArray copy;
    std::int64_t total = 0;
    for (const Place* entry : live)
        total += entry->length;
    copy.reserve(qsizetype(total));
    for (const Place* entry : live) {
        if (entry->offset + entry->length > old.size())
            //: The stats store ended early while it was being tidied up
            fail(QCoreApplication::translate("Errors", "Could not compact box: Unexpected EOF."));
        copy.append(old.data() + entry->offset, entry->length);
    }

    const int copyFd = openFile(compactPath_, O_RDWR | O_CREAT | O_TRUNC);
    try {
        io_.writeAt(copyFd, 0, copy);
        // The copy must be on disk before it replaces the only other copy of the data.
        if (::fdatasync(copyFd) != 0)
            fail(QCoreApplication::translate("Errors", "Could not write %1: %2")
                     .arg(compactPath_, systemError()));
        io_.replace(compactPath_, dataPath_);
    } catch (...) {
        ::close(copyFd);
        ::unlink(path8(compactPath_).constData());
        throw; // the old data file is still open and whole
    }
    syncDirectory(QFileInfo(dataPath_).absolutePath());

    // The copy's handle now is the data file.
    ::close(fd_);
    fd_ = copyFd;
    std::int64_t offset = 0;
    for (Place* entry : live) {
        entry->offset = offset;
        offset += entry->length;
    }
    end_ = offset;
    stale_ = 0;
}

} // namespace kibu
