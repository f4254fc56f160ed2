/*
 * Performs positioned writes and renames for a box, turning system failures into BoxError with a
 * translated reason.
 */
#include "data/sources/local/box_io.h"

#include "data/sources/local/box_errors.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace kibu {

void BoxIo::writeAt(int fd, std::int64_t offset, QByteArrayView data) {
    const char* p = data.data();
    std::size_t left = std::size_t(data.size());
    while (left > 0) {
        // One call may write fewer bytes than asked, so the loop advances by n: 10 bytes with 6
        // written leaves 4 at offset + 6. If a later round fails, the earlier bytes stay in the
        // file.
        const ssize_t n = ::pwrite(fd, p, left, off_t(offset));
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR)
                continue;
            //: %1 is the system's reason ("No space left on device")
            throw BoxError(QCoreApplication::translate("Errors", "Could not write to the box: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)))
                               .toStdString());
        }
        p += n;
        offset += n;
        left -= std::size_t(n);
    }
}

void BoxIo::replace(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        //: %1 and %2 are file paths, %3 the system's reason
        throw BoxError(QCoreApplication::translate("Errors", "Could not rename %1 to %2: %3")
                           .arg(from, to, QString::fromLocal8Bit(std::strerror(errno)))
                           .toStdString());
}

BoxIo& BoxIo::standard() {
    // Created on the first call and shared by all callers.
    static BoxIo io;
    return io;
}

} // namespace kibu
