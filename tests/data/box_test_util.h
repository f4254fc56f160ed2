/*
 * Lets the box tests build exact file contents, put them on disk and open a box on them from
 * ordinary blocking code. The frame builders use the same encoder as the reader's tests, so
 * expected files can be written as sums of frames. A box can be opened on an io object that fails
 * on demand; the box goes on using that object, so it must outlive the box.
 */
#pragma once

#include "core/await_sync.h"
#include "data/sources/local/box.h"
#include "data/sources/local/box_errors.h"
#include "data/sources/local/box_frame.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace kibu::test {

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    f.write(bytes);
}

inline std::unique_ptr<Box> openBox(const QString& dir, const QString& name = QStringLiteral("b"),
                                    BoxIo& io = BoxIo::standard()) {
    return awaitSync(Box::open(name, dir, io));
}

inline QByteArray textFrame(const QString& key, const QByteArray& value) {
    return box_frame::encode(textKey(key), &value);
}
inline QByteArray intFrame(std::uint32_t key, const QByteArray& value) {
    return box_frame::encode(intKey(key), &value);
}
inline QByteArray deleteFrame(const BoxKey& key) { return box_frame::encode(key, nullptr); }

// Lets the chosen write to the data file fail after half its bytes reached the file, and the
// chosen rename fail outright.
class FailingIo final : public BoxIo {
public:
    int failWriteNumber = -1; // counted over all writes from 0
    bool failRename = false;
    int writes = 0;

    void failNextWrite() { failWriteNumber = writes; }

    void writeAt(int fd, std::int64_t offset, QByteArrayView data) override {
        // The count rises for failed writes too, so the failure strikes once and the next write
        // succeeds. A failing rename, by contrast, lasts until its flag is cleared.
        if (writes++ == failWriteNumber) {
            // Half the bytes really reach the file, 10 of 21 for example, so the caller has a torn
            // frame to take back.
            BoxIo::writeAt(fd, offset, data.first(data.size() / 2));
            throw BoxError("disk full");
        }
        BoxIo::writeAt(fd, offset, data);
    }
    void replace(const QString& from, const QString& to) override {
        if (failRename)
            throw BoxError("rename refused");
        BoxIo::replace(from, to);
    }
};

} // namespace kibu::test
