#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace kibu {

// The file operations of a box that can fail after the box is open. Tests replace them to make a
// write or a rename fail on purpose.
class BoxIo {
public:
    virtual ~BoxIo() = default;
    // Writes all of `data` at `offset` of the open file; throws BoxError when it cannot.
    virtual void writeAt(int fd, std::int64_t offset, QByteArrayView data);
    // Renames `from` over `to` in one step; throws BoxError when it cannot.
    virtual void replace(const QString& from, const QString& to);

    static BoxIo& standard();
};

} // namespace kibu
