/*
 * Checks how the program is registered to start at login: the quoting of a program path in a
 * desktop entry, and the gateway that writes, reads and removes the entry file. The quoting tests
 * work on text alone and turn a path into an Exec value and back. The gateway tests run in a
 * temporary home, where setEnabled creates or deletes the file and isEnabled judges by its
 * content. The same awkward paths go through both.
 */
#include "platform/linux/desktop_entry.h"
#include "platform/linux/xdg_autostart_gateway.h"
#include "core/await_sync.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kibu {
namespace {

// The paths hold spaces, both kinds of quotes, percent signs, shell characters, backslashes and
// control characters. The last one contains a real tab and a real newline.
const QString kAwkwardPaths[] = {
    QStringLiteral("/opt/kibu/bin/kibu"),
    QStringLiteral("/home/ana/My Apps/Kibu App/kibu"),
    QStringLiteral("/home/o'neil/\"quoted\" dir/kibu"),
    QStringLiteral("/home/ana/100% focus/%f %u %%/kibu"),
    QStringLiteral("/opt/a$HOME `id` b\\c\\\\d/kibu"),
    QStringLiteral("/opt/tab\there/new\nline/kibu"),
};

TEST(DesktopEntryTest, ExecQuotingRoundTrips) {
    using namespace desktop_entry;
    for (const QString& path : kAwkwardPaths) {
        // Two layers are applied, quoting for Exec and then escaping for the file, and they must
        // be undone in the reverse order. A raw newline left in the result would end the key's
        // line early.
        const QString written = escapeValue(quoteExecArgument(path));
        EXPECT_FALSE(written.contains(QLatin1Char('\n'))) << written.toStdString();
        const auto arguments = splitExec(unescapeValue(written));
        ASSERT_TRUE(arguments) << written.toStdString();
        EXPECT_EQ(*arguments, QStringList{path}) << written.toStdString();
    }
}

TEST(DesktopEntryTest, ExecQuotingFollowsTheDesktopEntryRules) {
    using desktop_entry::quoteExecArgument;
    EXPECT_EQ(quoteExecArgument("/usr/bin/kibu"), "/usr/bin/kibu");
    EXPECT_EQ(quoteExecArgument("/a b/kibu"), "\"/a b/kibu\"");
    EXPECT_EQ(quoteExecArgument("/50%/kibu"), "/50%%/kibu") << "a field code must not appear";
    // The quote, dollar, backtick and backslash each get a backslash, and the whole argument is
    // put in quotes.
    EXPECT_EQ(quoteExecArgument("/x\"$`\\/k"), "\"/x\\\"\\$\\`\\\\/k\"");
    // The field code %U drops out, so only the path and the flag remain.
    EXPECT_EQ(desktop_entry::splitExec("\"/a b/k\" %U --flag"), (QStringList{"/a b/k", "--flag"}));
    EXPECT_EQ(desktop_entry::splitExec("\"/unterminated"), std::nullopt);
}

class XdgAutostartTest : public ::testing::Test {
protected:
    test::TempHome home;
};

TEST_F(XdgAutostartTest, EnablingWritesAnEntryThatReadsBackForAwkwardPaths) {
    for (const QString& path : kAwkwardPaths) {
        XdgAutostartGateway gateway(QStringLiteral("Kibu"), path);
        EXPECT_EQ(gateway.entryPath(), home.filePath(".config/autostart/kibu.desktop"));
        // This also shows that the round before left no entry behind.
        EXPECT_FALSE(awaitSync(gateway.isEnabled()));
        awaitSync(gateway.setEnabled(true));
        ASSERT_TRUE(QFile::exists(gateway.entryPath()));
        EXPECT_TRUE(awaitSync(gateway.isEnabled())) << path.toStdString();
        // Another copy of the program is not the one registered.
        XdgAutostartGateway other(QStringLiteral("Kibu"), path + QStringLiteral("-old"));
        EXPECT_FALSE(awaitSync(other.isEnabled())) << path.toStdString();
        awaitSync(gateway.setEnabled(false));
        EXPECT_FALSE(QFile::exists(gateway.entryPath()));
        EXPECT_FALSE(awaitSync(gateway.isEnabled()));
    }
}

TEST_F(XdgAutostartTest, EntryHasTheAppNameAndAHiddenEntryIsOff) {
    XdgAutostartGateway gateway(QStringLiteral("Kibu"), QStringLiteral("/opt/Kibu App/kibu"));
    awaitSync(gateway.setEnabled(true));
    QFile file(gateway.entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(desktop_entry::readKey(text, "Name"), "Kibu");
    EXPECT_EQ(desktop_entry::readKey(text, "Type"), "Application");
    EXPECT_EQ(desktop_entry::readKey(text, "Exec"), "\"/opt/Kibu App/kibu\"");
    file.close();

    ASSERT_TRUE(file.open(QIODevice::Append));
    // The entry still exists and still names this program, so only the added key can turn the
    // answer to off.
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(awaitSync(gateway.isEnabled()));
}

TEST_F(XdgAutostartTest, AnUnwritableConfigFolderFails) {
    QFile blocker(home.filePath(".config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    XdgAutostartGateway gateway(QStringLiteral("Kibu"), QStringLiteral("/usr/bin/kibu"));
    EXPECT_THROW(awaitSync(gateway.setEnabled(true)), std::runtime_error);
}

} // namespace
} // namespace kibu
