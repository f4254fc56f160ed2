#include "presentation/features/about/model/licence_notice.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

// Shaped like Debian's copyright files: the packaging's fields, a paragraph for the work, one for
// the packaging, and the licences' texts hard-wrapped in paragraphs of their own.
const QString kMachineReadable =
    QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                   "Upstream-Name: widgets\n"
                   "Files-Excluded: examples/htmlinfo\n"
                   " src/3rdparty/sqlite\n"
                   "Comment: Repacked upstream tarball.\n"
                   "# a comment line\n"
                   "\n"
                   "Files: *\n"
                   "Copyright: 2016-2022 The Widget Company Ltd.\n"
                   "           Copyright (C) 2015 Jane Doe\n"
                   "License: LGPL-3 or GPL-2\n"
                   "\n"
                   "Files: debian/*\n"
                   "Copyright: 2020 A Packager\n"
                   "License: LGPL-3 or GPL-2\n"
                   "\n"
                   "License: LGPL-3\n"
                   " This program is free software: you can redistribute it and/or modify\n"
                   " it under the terms of the GNU Lesser General Public License version 3.\n"
                   " .\n"
                   " On Debian systems, the complete text can be found in\n"
                   " /usr/share/common-licenses/LGPL-3.\n"
                   "\n"
                   "License: GPL-2\n"
                   " The GPL, version 2.\n"
                   "\n"
                   "License: BSD-3-clause\n"
                   " Not named by the work.\n");

TEST(LicenceNoticeTest, MachineReadableFileGivesTheWorksCopyrightAndLicences) {
    const LicenceNotice notice = readLicenceNotice(kMachineReadable);
    EXPECT_EQ(notice.copyrights,
              (QStringList{"© 2016-2022 The Widget Company Ltd.", "Copyright (C) 2015 Jane Doe"}));
    EXPECT_EQ(notice.licence, "LGPL-3 or GPL-2");
    // "LGPL-3 or GPL-2" names two licences, so the two paragraphs with those names supply the
    // texts, in that order, and BSD-3-clause is passed over. Within a text, a line holding only "
    // ." stands for a blank line and the other line ends become spaces.
    EXPECT_EQ(
        notice.texts,
        (QStringList{"This program is free software: you can redistribute it and/or modify "
                     "it under the terms of the GNU Lesser General Public License version 3.\n"
                     "\n"
                     "On Debian systems, the complete text can be found in "
                     "/usr/share/common-licenses/LGPL-3.",
                     "The GPL, version 2."}));
    const QString shown = noticeText(notice);
    for (const char* packaging : {"Format:", "Files-Excluded", "sqlite", "Repacked", "Packager",
                                  "comment line", "Not named"})
        EXPECT_FALSE(shown.contains(QLatin1String(packaging))) << packaging;
    EXPECT_TRUE(shown.startsWith("© 2016-2022 The Widget Company Ltd.\nCopyright (C) 2015 Jane "
                                 "Doe\n\nLicence: LGPL-3 or GPL-2\n\nThis program"));
}

// No separate "License: Zlib" paragraph follows here, so the text has to come from the indented
// lines below the field itself.
TEST(LicenceNoticeTest, ALicenceWrittenOutInTheWorksParagraphIsKept) {
    const LicenceNotice notice = readLicenceNotice(
        QStringLiteral("Format: http://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                       "\n"
                       "Files: *\n"
                       "Copyright: 1995-2022 Jean-loup Gailly and Mark Adler\n"
                       "License: Zlib\n"
                       " This software is provided 'as-is', without any express or implied\n"
                       " warranty.\n"
                       " .\n"
                       "   1. The origin of this software must not be misrepresented; you must\n"
                       "   not claim that you wrote the original software.\n"));
    EXPECT_EQ(notice.copyrights, QStringList{"© 1995-2022 Jean-loup Gailly and Mark Adler"});
    EXPECT_EQ(notice.licence, "Zlib");
    // The one space that marks a continuation line is dropped, so "   1. The origin" keeps two
    // spaces of indent. The next line, indented just as far but without a number, is joined to the
    // item.
    EXPECT_EQ(notice.texts, QStringList{"This software is provided 'as-is', without any express or "
                                        "implied warranty.\n\n"
                                        "  1. The origin of this software must not be "
                                        "misrepresented; you must not claim that you wrote the "
                                        "original software."});
}

TEST(LicenceNoticeTest, APlainLicenceTextIsReflowedKeepingHeadingsRulesAndItems) {
    // The line ends are CRLF here, and no carriage return may be left in the result.
    const LicenceNotice notice = readLicenceNotice(
        QStringLiteral("Copyright 2014 The Font Project Authors\r\n"
                       "\r\n"
                       "This Font Software is licensed under the Open Font License.\r\n"
                       "This license is copied below.\r\n"
                       "\r\n"
                       "-----------------------------------------------------------\r\n"
                       "OPEN FONT LICENSE Version 1.1 - 26 February 2007\r\n"
                       "-----------------------------------------------------------\r\n"
                       "\r\n"
                       "PREAMBLE\r\n"
                       "The goals of the license are to stimulate\r\n"
                       "worldwide development.\r\n"
                       "\r\n"
                       "1) Neither the Font Software nor any of its\r\n"
                       "individual components may be sold.\r\n"
                       "2) Original or Modified Versions may be bundled.\r\n"));
    EXPECT_TRUE(notice.copyrights.isEmpty());
    EXPECT_TRUE(notice.licence.isEmpty());
    // Sentences wrapped over two lines are joined, but the dashed rules, the title between them
    // and PREAMBLE keep lines of their own. "2)" begins a new line though no blank line precedes
    // it.
    EXPECT_EQ(notice.texts,
              QStringList{"Copyright 2014 The Font Project Authors\n"
                          "\n"
                          "This Font Software is licensed under the Open Font License. This "
                          "license is copied below.\n"
                          "\n"
                          "-----------------------------------------------------------\n"
                          "OPEN FONT LICENSE Version 1.1 - 26 February 2007\n"
                          "-----------------------------------------------------------\n"
                          "\n"
                          "PREAMBLE\n"
                          "The goals of the license are to stimulate worldwide development.\n"
                          "\n"
                          "1) Neither the Font Software nor any of its individual components "
                          "may be sold.\n"
                          "2) Original or Modified Versions may be bundled."});
}

} // namespace
} // namespace kibu
