#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace kibu {

// A language Kibu ships, by its Qt locale name ("de", "pt_BR"), named in itself.
struct ShippedLanguage {
    QString code;
    QString nativeName;
};

// English (the source texts) and every translation, in the order the settings list them.
const QList<ShippedLanguage>& shippedLanguages();

// The stored language choice as Kibu uses it: a shipped language's code, or empty for the
// desktop's own language.
QString normalizedLanguage(const QString& stored);

// The code of the shipped language that speaks to a user of the locale ("pt_BR" for any
// Portuguese), or empty.
QString shippedLanguageFor(const QLocale& locale);

// The locale Kibu's texts, numbers and dates follow: the chosen language, or the desktop's
// when Kibu speaks it. A desktop without a locale (C, POSIX) reads as English with 24-hour
// times, as Kibu always had.
QLocale uiLocale(const QString& language, const QLocale& system = QLocale::system());

} // namespace kibu
