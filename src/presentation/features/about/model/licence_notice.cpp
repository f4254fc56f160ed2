#include "presentation/features/about/model/licence_notice.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kibu {
namespace {

// One paragraph of a machine-readable copyright file: its fields in order, each value with its
// continuation lines (the leading space removed; a lone "." stands for a blank line).
struct Stanza {
    std::vector<std::pair<QString, QString>> fields;

    QString value(const QString& name) const {
        for (const auto& [key, value] : fields)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
    // Tells a missing field from an empty one, which value() cannot: it returns an empty string
    // for both.
    bool has(const QString& name) const {
        for (const auto& field : fields)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

std::vector<Stanza> stanzas(const QStringList& lines) {
    std::vector<Stanza> out;
    Stanza current;
    // Runs of blank lines and paragraphs of comments leave no fields, so they add no empty stanza.
    auto flush = [&] {
        if (!current.fields.empty())
            out.push_back(std::move(current));
        // A moved-from stanza has no guaranteed content, so it is reset before the next paragraph
        // fills it.
        current = {};
    };
    static const QRegularExpression fieldLine(QStringLiteral("^([^\\s:#][^:\\s]*):\\s?(.*)$"));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            flush();
        } else if (line.startsWith(QLatin1Char('#'))) {
            continue;
        } else if (line.front().isSpace()) {
            // A continuation line before the first field has nothing to continue and is dropped.
            if (current.fields.empty())
                continue;
            QString& value = current.fields.back().second;
            // Only one leading character goes, so deeper indentation survives for reflowText to
            // judge. "License: MIT" followed by " One", " ." and " Two" gives the value
            // "MIT\nOne\n\nTwo".
            const QString rest = line.mid(1);
            value += QLatin1Char('\n') + (rest.trimmed() == QLatin1String(".") ? QString() : rest);
        } else if (const auto match = fieldLine.match(line); match.hasMatch()) {
            current.fields.emplace_back(match.captured(1), match.captured(2).trimmed());
        }
    }
    // The last paragraph may end with the text, with no blank line to flush it.
    flush();
    return out;
}

bool isMachineReadable(const std::vector<Stanza>& parts) {
    return !parts.empty() && parts.front().has(QStringLiteral("Format")) &&
           parts.front()
               .value(QStringLiteral("Format"))
               .contains(QLatin1String("copyright-format"));
}

// The licence names in a licence expression: "LGPL-3 or GPL-2+", "GPL-3 with Qt-1.0 exception".
QStringList licenceNames(const QString& expression) {
    // The "with" branch runs to the end of the expression, so the wording of an exception never
    // becomes a name: "GPL-3 with Qt-1.0 exception" gives just "GPL-3".
    static const QRegularExpression splitter(
        QStringLiteral("\\s+(?:or|and)\\s+|,\\s*|\\s+with\\s+.*$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& part : expression.split(splitter, Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            names << part.trimmed();
    return names;
}

// A heading has at least three letters and none in lower case: "MIT" counts, while "2.0" has no
// letters and does not.
bool isHeading(const QString& line) {
    const QString t = line.trimmed();
    int letters = 0;
    for (const QChar c : t) {
        if (c.isLower())
            return false;
        letters += c.isLetter() ? 1 : 0;
    }
    return letters >= 3;
}

bool isRule(const QString& line) {
    static const QRegularExpression rule(QStringLiteral("^\\s*[-=_*]{3,}\\s*$"));
    return rule.match(line).hasMatch();
}

bool startsItem(const QString& line) {
    static const QRegularExpression item(
        QStringLiteral("^\\s*(\\d+[.)]|\\([0-9a-zA-Z]{1,3}\\)|[a-z][.)]|[-*\u2022])\\s"));
    return item.match(line).hasMatch();
}

qsizetype indentOf(const QString& line) {
    qsizetype n = 0;
    while (n < line.size() && line.at(n).isSpace())
        ++n;
    return n;
}

// "2016-2022 The Qt Company Ltd." reads "© 2016-2022 The Qt Company Ltd."; a line that already
// says so stays as it is.
QString copyrightLine(const QString& line) {
    const QString c = line.trimmed();
    static const QRegularExpression marked(QStringLiteral("^(copyright|\\(c\\)|\u00a9)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (c.isEmpty() || marked.match(c).hasMatch())
        return c;
    return QStringLiteral("\u00a9 ") + c;
}

} // namespace

QString reflowText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList out;
    QString line;
    // These three describe the first source line of the output line being built; joining further
    // lines leaves the indent and the item flag unchanged.
    bool lineStandsAlone = false;
    bool lineIsItem = false;
    qsizetype lineIndent = 0;
    auto endLine = [&] {
        if (!line.isEmpty())
            out << line;
        line.clear();
    };
    for (const QString& raw : plain.split(QLatin1Char('\n'))) {
        // Only trailing space is cut, since the leading indent decides below whether lines join.
        const QString trimmedEnd = QString(raw).remove(QRegularExpression(QStringLiteral("\\s+$")));
        if (trimmedEnd.trimmed().isEmpty()) {
            endLine();
            // Blank lines at the start are dropped and a run of them shrinks to one.
            if (!out.isEmpty() && !out.back().isEmpty())
                out << QString();
            continue;
        }
        const bool alone = isHeading(trimmedEnd) || isRule(trimmedEnd);
        const bool item = startsItem(trimmedEnd);
        const qsizetype indent = indentOf(trimmedEnd);
        // A line goes on the one before when it is indented as that one, or further under a
        // list item; an indented block or a new item keeps its own lines.
        const bool continues = indent == lineIndent || (lineIsItem && indent > lineIndent);
        // Example: "  a) first" has indent 2 and is an item, so "     more" at indent 5 joins it
        // as "  a) first more". A following line at indent 0 starts a new one. The check of
        // lineStandsAlone keeps body text from being joined to the heading above it.
        if (line.isEmpty() || alone || lineStandsAlone || item || !continues) {
            endLine();
            line = trimmedEnd;
            lineIsItem = item;
            lineIndent = indent;
        } else {
            line += QLatin1Char(' ') + trimmedEnd.trimmed();
        }
        lineStandsAlone = alone;
    }
    endLine();
    // Trailing blank lines go, so noticeText's separator alone sets the gap between blocks.
    while (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    return out.join(QLatin1Char('\n'));
}

LicenceNotice readLicenceNotice(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const std::vector<Stanza> parts = stanzas(plain.split(QLatin1Char('\n')));
    if (!isMachineReadable(parts))
        return {{}, {}, {reflowText(plain)}};

    // Holds pointers into parts, which must therefore stay unchanged while work is in use.
    std::vector<const Stanza*> work;
    for (const Stanza& s : parts)
        if (s.value(QStringLiteral("Files")).trimmed() == QLatin1String("*"))
            work.push_back(&s);
    if (work.empty())
        for (const Stanza& s : parts)
            if (s.has(QStringLiteral("Files")) &&
                !s.value(QStringLiteral("Files")).startsWith(QLatin1String("debian/")))
                work.push_back(&s);

    LicenceNotice notice;
    QStringList inlineTexts;
    for (const Stanza* s : work) {
        for (const QString& line : s->value(QStringLiteral("Copyright")).split(QLatin1Char('\n')))
            if (const QString c = copyrightLine(line);
                !c.isEmpty() && !notice.copyrights.contains(c))
                notice.copyrights << c;
        const QString licence = s->value(QStringLiteral("License"));
        // The first line of a License field is its name; the lines after it, if there are any, are
        // the text.
        const QString name = licence.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (notice.licence.isEmpty())
            notice.licence = name;
        else if (!name.isEmpty() && !notice.licence.split(QStringLiteral("; ")).contains(name))
            notice.licence += QStringLiteral("; ") + name;
        if (const QString body = licence.section(QLatin1Char('\n'), 1); !body.trimmed().isEmpty())
            inlineTexts << reflowText(body);
    }
    notice.texts = inlineTexts;
    // Licences named in the work's paragraphs and given in paragraphs of their own.
    for (const QString& name :
         licenceNames(QString(notice.licence).replace(QLatin1Char(';'), QLatin1Char(',')))) {
        // The semicolons became commas above because licenceNames splits on commas: "LGPL-3;
        // GPL-2+" is looked up as two names. A name without a stanza of its own adds no text.
        for (const Stanza& s : parts) {
            // Stanzas with a Files field are passed over: the inline texts of those in work have
            // already been collected.
            if (s.has(QStringLiteral("Files")) || !s.has(QStringLiteral("License")))
                continue;
            const QString licence = s.value(QStringLiteral("License"));
            if (licence.section(QLatin1Char('\n'), 0, 0).trimmed() != name)
                continue;
            if (const QString body = licence.section(QLatin1Char('\n'), 1);
                !body.trimmed().isEmpty())
                notice.texts << reflowText(body);
            // The first stanza with the name ends the search, so a repeated one does not add its
            // text twice.
            break;
        }
    }
    return notice;
}

QString noticeText(const LicenceNotice& notice) {
    QStringList blocks;
    if (!notice.copyrights.isEmpty())
        blocks << notice.copyrights.join(QLatin1Char('\n'));
    if (!notice.licence.isEmpty())
        //: %1 names the licence(s), e.g. "LGPL-3; GPL-2+"
        blocks << QCoreApplication::translate("About", "Licence: %1").arg(notice.licence);
    for (const QString& t : notice.texts)
        blocks << t;
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace kibu
