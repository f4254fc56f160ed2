/*
 * Compares pairs of status snapshots and checks which D-Bus properties are reported as changed,
 * matching the whole map so that a surplus entry fails as much as a missing one.
 */
#include "platform/linux/dbus_commands.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

// The next break stays at 09:50 whatever left is, so working(600) against working(540) differs in
// the seconds alone and NextBreakAt must not be named.
KibuStatus working(std::int64_t left) {
    KibuStatus s;
    s.state = QStringLiteral("working");
    s.secondsLeft = left;
    s.nextBreakAt = LocalDateTime::of(QDate(2025, 3, 7), 9, 50);
    return s;
}

TEST(DBusCommandsTest, propertiesChangedNamesOnlyWhatDiffersWithNoneAsMinusOneOrEmpty) {
    KibuStatus paused;
    paused.state = QStringLiteral("paused");
    KibuStatus dnd = paused;
    dnd.doNotDisturb = true;
    KibuStatus water = paused;
    water.waterTodayMl = 250;
    struct Case {
        KibuStatus before, after;
        QVariantMap changed;
    } cases[] = {
        {paused, paused, {}},
        {working(600), working(540), {{"SecondsLeft", qlonglong(540)}}},
        {working(600),
         paused,
         {{"State", "paused"}, {"SecondsLeft", qlonglong(-1)}, {"NextBreakAt", ""}}},
        {paused,
         working(600),
         {{"State", "working"},
          {"SecondsLeft", qlonglong(600)},
          {"NextBreakAt", "2025-03-07T09:50:00"}}},
        {paused, dnd, {{"DoNotDisturb", true}}},
        {water, paused, {{"WaterTodayMl", qlonglong(-1)}}},
    };
    // The comparisons are EXPECTs, so one failing pair does not hide the later ones.
    for (const Case& c : cases)
        EXPECT_EQ(DBusCommands::changedProperties(c.before, c.after), c.changed)
            << c.before.state.toStdString() << " -> " << c.after.state.toStdString();
}

} // namespace
} // namespace kibu
