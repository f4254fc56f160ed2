#pragma once

#include "data/sources/local/box_io.h"
#include "data/sources/local/box_key.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kibu {

// A named, persistent key-value map kept whole in memory and backed by an append-only file of
// checksummed frames (NAME.cask), compacted into NAME.caskc when too many frames are stale, and
// guarded by an exclusive lock on NAME.lock. Values are UTF-8 text. Reads never touch the disk.
class Box {
public:
    // Opens (creating when missing) the box `name` in `directory`. Throws BoxLockedError when
    // another process has it open, BoxDamagedError when the first frame is damaged,
    // BoxFrameError for a frame that cannot be read, BoxError for other failures.
    static QCoro::Task<std::unique_ptr<Box>> open(QString name, QString directory,
                                                  BoxIo& io = BoxIo::standard());
    ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    std::optional<QByteArray> get(const BoxKey& key) const;
    // Memory changes at once; completes when the frame is in the file. On failure memory and
    // file are as they were and the error is rethrown.
    QCoro::Task<void> put(BoxKey key, QByteArray value);
    // Puts under the next integer key (0 in a new box) and completes with that key.
    QCoro::Task<std::uint32_t> add(QByteArray value);

    std::vector<BoxKey> keys() const;
    std::vector<QByteArray> values() const;
    // Visits every live entry in key order without copying the box. The value is valid only
    // during the call.
    template <class F>
    void forEach(F&& visit) const {
        for (const auto& [key, entry] : entries_)
            visit(key, entry.value);
    }

    std::size_t size() const { return entries_.size(); }
    std::int64_t highestIntKey() const { return highestIntKey_; }
    std::int64_t staleCount() const { return stale_; }
    std::int64_t endOffset() const { return end_; }
    QString dataPath() const { return dataPath_; }

    // Rewrites the data file with only the live frames; normally done by put when needed.
    void compact();

private:
    struct Entry {
        QByteArray value;
        std::int64_t offset = 0;
        std::uint32_t length = 0;
    };

    Box(QString name, QString directory, BoxIo& io);
    void openFiles();
    void load();
    void append(std::map<BoxKey, Entry>::iterator it, const QByteArray& frame);
    bool needsCompaction() const;
    // Copies the bytes cut off after a damaged frame beside the box; returns the copy's path.
    QString keepDamagedTail(QByteArrayView tail) const;

    QString name_;
    QString dataPath_;
    QString compactPath_;
    QString lockPath_;
    BoxIo& io_;
    int fd_ = -1;
    int lockFd_ = -1;
    std::shared_ptr<const char> loaded_; // the file as read at open; values read then point in
    std::map<BoxKey, Entry> entries_;
    std::int64_t highestIntKey_ = -1;
    std::int64_t stale_ = 0;
    std::int64_t end_ = 0;
    bool compacting_ = false;
};

} // namespace kibu
