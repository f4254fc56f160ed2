#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kibu::desktop_entry {

// One argument of an Exec line, quoted when it needs it: inside double quotes '"', '`', '$' and
// '\' are escaped with a backslash; a '%' is doubled so that it is never a field code.
QString quoteExecArgument(const QString& argument);
// The arguments of an Exec value (after the value's own escapes are undone); none when the
// line is malformed (an unterminated quote).
std::optional<QStringList> splitExec(const QString& exec);

// A string value as written in the file: '\', newline, tab and carriage return escaped.
QString escapeValue(const QString& value);
QString unescapeValue(const QString& value);

// The value of `key` in the [Desktop Entry] group of the file's text; none when absent.
std::optional<QString> readKey(const QString& text, const QString& key);

} // namespace kibu::desktop_entry
