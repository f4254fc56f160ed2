/*
 * Swaps the application's translators for those of another locale. The vector owns them while Qt
 * holds plain pointers, so both use() and the destructor remove them from the application before
 * they are deleted.
 */
#include "core/i18n/translations.h"

#include "core/i18n/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kibu {

Translations::~Translations() {
    for (const auto& t : installed_)
        QCoreApplication::removeTranslator(t.get());
}

bool Translations::use(const QLocale& locale) {
    for (const auto& t : installed_)
        QCoreApplication::removeTranslator(t.get());
    installed_.clear();
    QLocale::setDefault(locale);

    auto install = [this](std::unique_ptr<QTranslator> t) {
        QCoreApplication::installTranslator(t.get());
        // Moving the unique_ptr leaves the translator at the same address, so the pointer given to
        // Qt stays valid.
        installed_.push_back(std::move(t));
    };
    // The last installed is asked first: English plurals, then Qt's texts, then Kibu's.
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral(":/i18n/kibu_en.qm")))
        install(std::move(english));
    if (locale.language() == QLocale::English)
        return true;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    const QString code = shippedLanguageFor(locale);
    auto own = std::make_unique<QTranslator>();
    // On false the default locale has already changed, and the translators installed above stay in
    // place.
    if (code.isEmpty() || !own->load(QStringLiteral(":/i18n/kibu_%1.qm").arg(code)))
        return false;
    install(std::move(own));
    return true;
}

} // namespace kibu
