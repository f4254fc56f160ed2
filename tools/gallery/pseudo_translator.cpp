#include "pseudo_translator.h"

#include <algorithm>
#include <cmath>

namespace kibu {
namespace {

// An accented look-alike for each letter that has one; others stay as they are.
QChar accented(QChar c) {
    static const char16_t kLower[] = u"åbçdéfghîjklmñöpqŕšţüvwxýz";
    static const char16_t kUpper[] = u"ÅBÇDÉFGHÎJKLMÑÖPQŔŠŢÜVWXÝZ";
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(kLower[u - u'a']);
    if (u >= u'A' && u <= u'Z')
        return QChar(kUpper[u - u'A']);
    return c;
}

// The length of the placeholder or markup that starts at i, or 0 for an ordinary character:
// %1..%99, %L1, %n, %%, {name}, <tag>, &entity;
qsizetype keptAt(const QString& s, qsizetype i) {
    const qsizetype size = s.size();
    const QChar c = s[i];
    if (c == u'%' && i + 1 < size) {
        qsizetype j = i + 1;
        if (s[j] == u'%' || s[j] == u'n')
            return 2;
        if (s[j] == u'L' && j + 1 < size && s[j + 1].isDigit())
            ++j;
        qsizetype k = j;
        while (k < size && s[k].isDigit() && k - j < 2)
            ++k;
        return k > j ? k - i : 0;
    }
    if (c == u'{' || c == u'<') {
        const qsizetype end = s.indexOf(c == u'{' ? u'}' : u'>', i + 1);
        if (end <= i + 1)
            return 0;
        // {name} is one word; a tag starts with a letter or a slash. Anything else is prose.
        const QString inside = s.mid(i + 1, end - i - 1);
        const bool kept =
            c == u'{' ? std::all_of(inside.begin(), inside.end(),
                                    [](QChar x) { return x.isLetterOrNumber() || x == u'_'; })
                      : (inside[0].isLetter() || inside[0] == u'/') && !inside.contains(u'<');
        return kept ? end - i + 1 : 0;
    }
    if (c == u'&' && i + 1 < size && s[i + 1].isLetter()) {
        const qsizetype end = s.indexOf(u';', i + 1);
        if (end > 0 && end - i <= 8) {
            const QString name = s.mid(i + 1, end - i - 1);
            if (std::all_of(name.begin(), name.end(), [](QChar x) { return x.isLetterOrNumber(); }))
                return end - i + 1;
        }
    }
    return 0;
}

} // namespace

QString PseudoTranslator::pseudo(const QString& source) {
    if (source.isEmpty())
        return source;
    QString text;
    text.reserve(source.size() * 2);
    for (qsizetype i = 0; i < source.size();) {
        if (const qsizetype kept = keptAt(source, i)) {
            text += source.mid(i, kept);
            i += kept;
            continue;
        }
        text += accented(source[i]);
        ++i;
    }
    // Brackets, a space and tildes make up some 40 % more; a short text gains at least seven
    // characters, as short words in most languages grow the most. The tildes come in words of
    // eight at most, as a language's words would.
    const qsizetype extra = std::max<qsizetype>(7, std::lround(source.size() * 0.4));
    QString padding;
    for (qsizetype k = 0; k < extra - 3; ++k)
        padding += k % 9 == 8 && k < extra - 4 ? u' ' : u'~';
    return QLatin1Char('[') + text + QLatin1Char(' ') + padding + QLatin1Char(']');
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    if (!sourceText)
        return {};
    return pseudo(QString::fromUtf8(sourceText));
}

} // namespace kibu
