#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <sys/stat.h>

namespace kibu::test {

// The inode of a file, 0 when there is none. An atomic save puts a new file in place, so each
// write of the preferences file gives it a new inode.
inline std::uint64_t fileInode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? std::uint64_t(st.st_ino) : 0;
}

// Counts the writes of a file that is replaced whole on each write, looked at after each step.
class FileWriteCounter {
public:
    explicit FileWriteCounter(QString path)
        : path_(std::move(path))
        , inode_(fileInode(path_)) {}
    void look() {
        const auto now = fileInode(path_);
        if (now != inode_)
            ++writes;
        inode_ = now;
    }
    int writes = 0;

private:
    QString path_;
    std::uint64_t inode_;
};

} // namespace kibu::test
