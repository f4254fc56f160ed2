/*
 * Writes and reads the text of desktop entry files. Two layers of escaping are kept apart:
 * quoteExecArgument() and splitExec() deal with the quoting of an Exec line, escapeValue() and
 * unescapeValue() with the escapes of a value in the file. Writing applies the Exec layer first
 * and the value layer second; reading undoes them in reverse, and readKey() already undoes the
 * value layer. So the argument a$b becomes "a\$b", and then "a\\$b" in the file.
 */
#include "platform/linux/desktop_entry.h"

#include <QStringView>

namespace kibu::desktop_entry {
namespace {

bool needsQuotes(const QString& argument) {
    // Without quotes an empty argument would vanish from the line.
    if (argument.isEmpty())
        return true;
    for (QChar c : argument) {
        switch (c.unicode()) {
        case ' ': case '\t': case '\n': case '"': case '\'': case '\\': case '>': case '<':
        case '~': case '|': case '&': case ';': case '$': case '*': case '?': case '#':
        case '(': case ')': case '`':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

// Each character escaped here is also one that needsQuotes() reports, so an added backslash always
// ends up inside quotes. A percent alone needs no quotes: 50% gives 50%%.
QString quoteExecArgument(const QString& argument) {
    QString body;
    for (QChar c : argument) {
        if (c == QLatin1Char('%')) {
            body += QStringLiteral("%%");
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            body += QLatin1Char('\\');
        body += c;
    }
    if (!needsQuotes(argument))
        return body;
    return QLatin1Char('"') + body + QLatin1Char('"');
}

// inArgument tells an empty quoted argument from no argument: kibu "" gives two arguments, the
// second empty, while kibu %U gives only kibu.
std::optional<QStringList> splitExec(const QString& exec) {
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('%')) {
            // "%%" is a literal percent; other field codes add nothing of ours.
            if (i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%')) {
                current += QLatin1Char('%');
                inArgument = true;
            }
            // Steps over the character after the percent as well, inside quotes and outside them.
            ++i;
            continue;
        }
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments << current;
    return arguments;
}

QString escapeValue(const QString& value) {
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescapeValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += QLatin1Char('\\'); out += next; // kept for the Exec quoting rules
        }
    }
    return out;
}

std::optional<QString> readKey(const QString& text, const QString& key) {
    bool inEntry = false;
    const auto lines = QStringView(text).split(QLatin1Char('\n'));
    for (QStringView line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches the search off, so a key in an action's group is
            // never taken for the entry's own.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The whole left side is compared, so Name[de] does not answer for Name. Only the first
        // equals sign splits: Exec=env A=1 kibu gives env A=1 kibu.
        if (eq < 0 || line.left(eq).trimmed() != key)
            continue;
        return unescapeValue(line.mid(eq + 1).trimmed().toString());
    }
    return std::nullopt;
}

} // namespace kibu::desktop_entry
