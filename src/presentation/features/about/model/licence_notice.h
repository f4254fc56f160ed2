#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kibu {

// What the acknowledgements show of one component: who holds its copyright and under which
// licence it comes, read from a Debian copyright file or a plain licence text.
struct LicenceNotice {
    QStringList copyrights;
    // The licence's short name ("LGPL-3 or GPL-2"), empty for a plain licence text.
    QString licence;
    // The licence texts, one for each licence named, with their paragraphs reflowed.
    QStringList texts;

    bool operator==(const LicenceNotice&) const = default;
};

// Reads a copyright file in Debian's machine-readable format: the copyright lines and the licence
// of the files that make up the work ("Files: *", or every paragraph but the packaging's when
// there is no such paragraph), with the licence texts the file gives for the licences named.
// The packaging's own fields (format, excluded files, comments) are left out. A text in any
// other format is taken as a plain licence text and reflowed.
LicenceNotice readLicenceNotice(const QString& text);

// Joins the lines of each hard-wrapped paragraph into one, so that the text wraps at the width
// it is shown at. Blank lines part paragraphs; headings in capitals, rules, list items and
// indented lines keep lines of their own.
QString reflowText(const QString& text);

// The notice as one text to show: the copyright lines, the licence's name, then its texts.
QString noticeText(const LicenceNotice& notice);

} // namespace kibu
