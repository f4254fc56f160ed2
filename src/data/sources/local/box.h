#pragma once

#include "data/sources/local/box_io.h"
#include "data/sources/local/box_key.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kibu {

// A named, persistent key-value map backed by an append-only file of checksummed frames
// (NAME.cask), compacted into NAME.caskc when too many frames are stale, and guarded by an
// exclusive lock on NAME.lock. Values are UTF-8 text. Memory holds only the keys and where each
// live frame lies in the file: years of history would otherwise stay resident for the few values
// a screen reads now and then. A value is read from the file when asked for.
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

    // Absent for a missing key, and for a value whose frame can no longer be read (the file was
    // changed behind the lock's back), which is logged.
    std::optional<QByteArray> get(const BoxKey& key) const;
    // Memory changes at once; completes when the frame is in the file. On failure memory and
    // file are as they were and the error is rethrown.
    QCoro::Task<void> put(BoxKey key, QByteArray value);
    // Puts under the next integer key (0 in a new box) and completes with that key.
    QCoro::Task<std::uint32_t> add(QByteArray value);

    std::vector<BoxKey> keys() const;
    std::vector<QByteArray> values() const;
    // Visits every live entry in key order, reading the file once. The value is valid only
    // during the call.
    void forEach(const std::function<void(const BoxKey&, const QByteArray&)>& visit) const;

    std::size_t size() const { return ints_.size() + texts_.size(); }
    std::int64_t highestIntKey() const { return highestIntKey_; }
    std::int64_t staleCount() const { return stale_; }
    std::int64_t endOffset() const { return end_; }
    QString dataPath() const { return dataPath_; }

    // Rewrites the data file with only the live frames; normally done by put when needed.
    void compact();

private:
    // Where a live frame lies in the data file.
    struct Place {
        std::int64_t offset = 0;
        std::uint32_t length = 0;
    };
    // Sorted by key. Integer and text keys apart: an integer key then takes 24 bytes.
    template <class K>
    using Index = std::vector<std::pair<K, Place>>;

    Box(QString name, QString directory, BoxIo& io);
    void openFiles();
    void load();
    const Place* find(const BoxKey& key) const;
    // Sets the place of `key`; true when it replaced one.
    bool place(const BoxKey& key, Place where);
    // Takes `key` out; true when it was there.
    bool remove(const BoxKey& key);
    // Writes the frame at the end of the file and says where it went.
    Place append(const QByteArray& frame);
    // The value of the frame at `where` in `data`; absent when no frame of `key` is there.
    std::optional<QByteArrayView> valueAt(QByteArrayView data, const BoxKey& key,
                                          Place where) const;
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
    Index<std::uint32_t> ints_;
    Index<QString> texts_;
    std::int64_t highestIntKey_ = -1;
    std::int64_t stale_ = 0;
    std::int64_t end_ = 0;
    bool compacting_ = false;
};

} // namespace kibu
