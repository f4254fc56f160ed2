/*
 * Saves five environment variables, points them into the temporary directory, and writes the saved
 * values back on destruction.
 */
#include "temp_home.h"

#include <QDir>

namespace kibu::test {
namespace {
const char* const kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                  "XDG_DOCUMENTS_DIR"};
}

TempHome::TempHome() {
    for (const char* name : kVariables)
        saved_.append({name, qgetenv(name)});
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", dir_.filePath(QStringLiteral(".cache")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", dir_.filePath(QStringLiteral("Documents")).toUtf8());
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        // A null value means the variable was not set at all. It is removed again, since putting
        // back an empty string would leave it set.
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

} // namespace kibu::test
