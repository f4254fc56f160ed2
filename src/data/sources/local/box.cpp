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

// Reads up to `size` bytes from the start of the file; fewer when it shrank under us.
std::int64_t readFully(int fd, char* data, std::int64_t size, const QString& path) {
    std::int64_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, std::size_t(size - done), done);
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

QByteArray readWhole(int fd, const QString& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        fail(QCoreApplication::translate("Errors", "Could not read %1: %2")
                 .arg(path, systemError()));
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    bytes.truncate(qsizetype(readFully(fd, bytes.data(), bytes.size(), path)));
    return bytes;
}

// Reads the whole data file for an open into memory of its own that stays put for the box's
// life. A big box is read at every start, and on a virtual machine the page faults of a fresh
// buffer cost more than the reading: ask for huge pages where the system gives them on request.
std::shared_ptr<const char> readForLoad(int fd, const QString& path, std::int64_t& size) {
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

// A value read at open, kept in the box's load buffer.
QByteArray slice(QByteArrayView view) {
    return QByteArray::fromRawData(view.data(), view.size());
}

// A copy that does not depend on the box's load buffer.
QByteArray own(const QByteArray& value) { return QByteArray(value.constData(), value.size()); }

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
    // The values read at open stay slices of this one buffer: no copy and no allocation per
    // frame, which keeps the start-up of a large box short.
    std::int64_t size = 0;
    loaded_ = readForLoad(fd_, dataPath_, size);
    const QByteArrayView view(loaded_.get(), size);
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

        auto& frame = result.frame;
        if (const auto* n = std::get_if<std::uint32_t>(&frame.key))
            highestIntKey_ = std::max<std::int64_t>(highestIntKey_, *n);
        // Frames mostly come in key order (adds, days): skip the search for a key past the last.
        const bool pastLast = entries_.empty() || entries_.rbegin()->first < frame.key;
        auto it = pastLast ? entries_.end() : entries_.find(frame.key);
        if (!frame.value) {
            if (it != entries_.end()) {
                entries_.erase(it);
                ++stale_;
            }
        } else if (it != entries_.end()) {
            it->second = Entry{slice(*frame.value), offset, frame.length};
            ++stale_;
        } else {
            entries_.emplace_hint(it, std::move(frame.key),
                                  Entry{slice(*frame.value), offset, frame.length});
        }
        offset += frame.length;
    }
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

std::optional<QByteArray> Box::get(const BoxKey& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return std::nullopt;
    return own(it->second.value);
}

std::vector<BoxKey> Box::keys() const {
    std::vector<BoxKey> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_)
        out.push_back(entry.first);
    return out;
}

std::vector<QByteArray> Box::values() const {
    std::vector<QByteArray> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_)
        out.push_back(own(entry.second.value));
    return out;
}

QCoro::Task<void> Box::put(BoxKey key, QByteArray value) {
    const QByteArray frame = box_frame::encode(key, &value); // a bad key changes nothing
    auto it = entries_.find(key);
    const bool replaces = it != entries_.end();
    std::optional<Entry> previous;
    if (replaces) {
        previous = it->second;
        it->second.value = std::move(value);
    } else {
        it = entries_.emplace_hint(it, key, Entry{std::move(value), 0, 0});
    }
    const std::int64_t previousHighest = highestIntKey_;
    if (const auto* n = std::get_if<std::uint32_t>(&key))
        highestIntKey_ = std::max<std::int64_t>(highestIntKey_, *n);

    try {
        append(it, frame);
    } catch (...) {
        if (previous)
            it->second = std::move(*previous);
        else
            entries_.erase(it);
        highestIntKey_ = previousHighest;
        throw;
    }
    if (replaces)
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

void Box::append(std::map<BoxKey, Entry>::iterator it, const QByteArray& frame) {
    try {
        io_.writeAt(fd_, end_, frame);
    } catch (...) {
        // Take back any part of the frame that reached the file; should this fail too, the next
        // frame overwrites the bytes and an open cuts off a torn tail.
        [[maybe_unused]] int ignored = ::ftruncate(fd_, off_t(end_));
        throw;
    }
    it->second.offset = end_;
    it->second.length = std::uint32_t(frame.size());
    end_ += frame.size();
}

bool Box::needsCompaction() const {
    // More than 60 stale frames, and more than 15 % of the live keys.
    return stale_ > 60 && stale_ * 100 > std::int64_t(entries_.size()) * 15;
}

void Box::compact() {
    if (compacting_)
        return;
    compacting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{compacting_};

    std::vector<Entry*> live;
    live.reserve(entries_.size());
    for (auto& entry : entries_)
        live.push_back(&entry.second);
    std::sort(live.begin(), live.end(),
              [](const Entry* a, const Entry* b) { return a->offset < b->offset; });

    const QByteArray old = readWhole(fd_, dataPath_);
    QByteArray copy;
    std::int64_t total = 0;
    for (const Entry* entry : live)
        total += entry->length;
    copy.reserve(qsizetype(total));
    for (const Entry* entry : live) {
        if (entry->offset + entry->length > old.size())
            //: The stats store ended early while it was being tidied up
            fail(QCoreApplication::translate("Errors", "Could not compact box: Unexpected EOF."));
        copy.append(old.constData() + entry->offset, entry->length);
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
    for (Entry* entry : live) {
        entry->offset = offset;
        offset += entry->length;
    }
    end_ = offset;
    stale_ = 0;
}

} // namespace kibu
