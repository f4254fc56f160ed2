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

QString shippedLanguageFor(const QLocale& locale) {
    // Traditional Chinese readers are better served by English than by Simplified Chinese.
    if (locale.language() == QLocale::Chinese &&
        locale.script() == QLocale::TraditionalChineseScript)
        return QString();
    for (const auto& shipped : shippedLanguages())
        if (QLocale(shipped.code).language() == locale.language())
            return shipped.code;
    return QString();
}

QLocale uiLocale(const QString& language, const QLocale& system) {
    const QString chosen = normalizedLanguage(language);
    if (!chosen.isEmpty())
        return QLocale(chosen);
    // The desktop's languages in the user's order of preference (Qt reads LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG): the first that Kibu speaks, in the desktop's own region when it
    // is the same language.
    for (const QString& name : system.uiLanguages()) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::C || shippedLanguageFor(wanted).isEmpty())
            continue;
        // By name: the system locale object answers day and month names from LC_TIME, which
        // may be another language than the texts (LANGUAGE=fr with LANG=C gives "Thu").
        return wanted.language() == system.language() ? QLocale(system.name()) : wanted;
    }
    // Without a locale the texts are English with a 24-hour clock, as Kibu always had; a
    // language Kibu does not speak gets its English texts in US form rather than a mix.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace kibu
