#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace kibu::test {

// Points HOME and the XDG folders at a fresh temporary directory for the test's lifetime, so
// that nothing touches the real home.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QList<QPair<QByteArray, QByteArray>> saved_;
};

} // namespace kibu::test
