#include "presentation/app/fonts.h"

#include "core/log.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace kibu {

bool registerFonts() {
    static const char* const kFiles[] = {
        ":/fonts/DMSans_400Regular.ttf",
        ":/fonts/DMSans_500Medium.ttf",
        ":/fonts/DMSans_600SemiBold.ttf",
        ":/fonts/DMSans_700Bold.ttf",
    };
    bool allLoaded = true;
    QStringList loaded;
    for (const char* file : kFiles) {
        // An uncompressed resource is handed over in place: no copy of the file on the heap.
        const QResource resource(QString::fromLatin1(file));
        const int id =
            resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                      reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                : QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id < 0) {
            logLine("Fonts", QStringLiteral("could not load ") + QString::fromLatin1(file));
            allLoaded = false;
            continue;
        }
        loaded << QFontDatabase::applicationFontFamilies(id);
    }
    // The files name their family "DM Sans" (the medium and semi-bold files also carry a
    // per-weight name, which would hide the other weights); the app asks for "DMSans". Emoji are
    // not in DM Sans and come from the colour emoji font.
    const QString family = QStringLiteral("DM Sans");
    if (!loaded.contains(family)) {
        logLine("Fonts", QStringLiteral("no DM Sans family among the loaded fonts"));
        allLoaded = false;
    }
    QFont::insertSubstitutions(QStringLiteral("DMSans"),
                               {family, QStringLiteral("Noto Color Emoji")});
    return allLoaded;
}

} // namespace kibu
