#include "core/i18n/languages.h"

#include <algorithm>

namespace kibu {

const QList<ShippedLanguage>& shippedLanguages() {
    static const QList<ShippedLanguage> languages{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return languages;
}

QString normalizedLanguage(const QString& stored) {
    const auto& all = shippedLanguages();
    const bool shipped = std::any_of(all.begin(), all.end(), [&](const ShippedLanguage& l) {
        return l.code == stored;
    });
    return shipped ? stored : QString();
}

QLocale uiLocale(const QString& language, const QLocale& system) {
    const QString chosen = normalizedLanguage(language);
    if (!chosen.isEmpty())
        return QLocale(chosen);
    const auto& all = shippedLanguages();
    const bool shipped = std::any_of(all.begin(), all.end(), [&](const ShippedLanguage& l) {
        return QLocale(l.code).language() == system.language();
    });
    // Without a locale the texts are English with a 24-hour clock, as Kibu always had; a
    // language Kibu does not speak gets its English texts in US form rather than a mix.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return shipped ? system : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace kibu
