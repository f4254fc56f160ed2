/*
 * Walks the resource tree under ":/assets" on the first call and serves the same list by reference
 * afterwards.
 */
#include "presentation/common/asset_manifest.h"

#include <QDirIterator>

namespace kibu {

const QStringList& embeddedAssets() {
    static const QStringList list = [] {
        QStringList out;
        QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next().mid(2); // without ":/"
        // QDirIterator gives no guaranteed order.
        out.sort();
        return out;
    }();
    return list;
}

} // namespace kibu
