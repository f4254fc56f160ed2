/*
 * Checks the tray icon's title, tooltip, menu and animation against the timer's states. Some tests
 * hand made-up states to the static functions of TrayService; the others click menu entries and
 * read what the fixture's tray recorded. A click changes the engine, the meeting service or the
 * window, and the result comes back to the tray through queued events, so the queue has to be
 * drained before anything is compared. Timers are fired by hand, which lets the icon frames be
 * stepped one at a time.
 */
#include "services/meeting_service.h"
#include "services/shell_fixture.h"
#include "services/tray_service.h"

#include <gmock/gmock.h>

namespace kibu::test {
namespace {

using Type = TrayMenuItem::Type;

// Each test starts after init has finished, so the first icon, tooltip and menu are already in the
// tray's recordings. Counts in the tests include them: one menu set here, two after the first
// click that changes it.
class TrayServiceTest : public ShellFixture {
protected:
    TrayServiceTest()
        : meeting(engine, settings, PlatformMediaActivitySource(host), timers)
        , traySvc(engine, window_service, meeting, settings, tray, timers,
                  [this](int code) { exitCodes.push_back(code); }) {
        // Running init to its end and draining the queue keeps start-up events from arriving in
        // the middle of a test and being counted as its effect.
        awaitSync(traySvc.init());
        drainEvents();
    }

    // The entry with that key, searched through the submenu too.
    static const TrayMenuItem* find(const TrayMenu& menu, const QString& key) {
        for (const TrayMenuItem& item : menu) {
            if (item.key == key)
                return &item;
            if (const TrayMenuItem* inner = find(item.submenu, key))
                return inner;
        }
        return nullptr;
    }

    // Sends the key straight to the handler, so a disabled entry or an unknown key can be clicked
    // as well. Checks placed before the drain and settle could still see the state from before the
    // click.
    void click(const char* key) {
        traySvc.onTrayMenuItemClick(QString::fromLatin1(key));
        drainEvents();
        settle();
    }

    // The order of these members matters: traySvc is constructed with meeting, and its exit
    // callback writes to exitCodes, so both have to be built before it and destroyed after it.
    MeetingService meeting;
    std::vector<int> exitCodes;
    TrayService traySvc;
};

// Hiding the timer empties the title even while do-not-disturb is on. With the timer shown,
// do-not-disturb is appended to the time, or stands alone when idle has no text of its own.
TEST_F(TrayServiceTest, TitlesByStateTimerSettingAndDoNotDisturb) {
    struct Case {
        TimerState state;
        bool dnd;
        bool show;
        const char* title;
    };
    // Times are minutes and padded seconds with no hours: 65 s gives 1:05, 3000 s gives 50:00 and
    // 3600 s gives 60:00. A warning at 0 s is a break being held, so it reads differently from one
    // at 30 s.
    const Case cases[] = {
        {TimerIdle{}, false, true, ""},
        {TimerIdle{}, true, true, "DND"},
        {TimerWorking{seconds(3000)}, false, true, "50:00"},
        {TimerWorking{seconds(65)}, true, true, "1:05 · DND"},
        {TimerWarning{seconds(30)}, false, true, "0:30"},
        {TimerWarning{seconds(0)}, false, true, "On hold"},
        {TimerSnoozed{seconds(300)}, false, true, "Snoozed 5:00"},
        {TimerWelcomeBack{minutes(10)}, false, true, "Hi!"},
        {TimerPaused{seconds(100)}, false, true, "Paused"},
        {TimerIdlePaused{seconds(100), seconds(400)}, false, true, "Paused"},
        {TimerSteppedAway{seconds(3600), seconds(3600)}, false, true, "Away 60:00"},
        {TimerBreakComplete{seconds(300)}, false, true, "Done!"},
        {TimerOnBreak{seconds(10), seconds(300), BreakType::scheduled}, false, true, "Break"},
        {TimerCatchUp{seconds(30), seconds(30)}, false, true, "Stretch?"},
        {TimerWorking{seconds(3000)}, false, false, ""},
        {TimerIdle{}, true, false, ""},
    };
    // The expected titles are read as UTF-8 because the middle dot takes two bytes; read as
    // Latin-1 it would turn into two characters and never match.
    for (const Case& c : cases)
        EXPECT_EQ(TrayService::titleFor(c.state, c.dnd, c.show), QString::fromUtf8(c.title))
            << describe(c.state).toStdString() << " dnd " << c.dnd << " show " << c.show;
}

// The key carries the state's name and two flags but no seconds, so it stays the same while a
// period counts down. A warning at 0 s gets a flag of its own because pause is disabled then,
// which the name alone would not show.
TEST_F(TrayServiceTest, MenuKeys) {
    EXPECT_EQ(TrayService::menuKeyFor(TimerWorking{seconds(100)}, false),
              "TimerWorking-false-false");
    EXPECT_EQ(TrayService::menuKeyFor(TimerWarning{seconds(0)}, true), "TimerWarning-true-true");
    EXPECT_EQ(TrayService::menuKeyFor(TimerWarning{seconds(5)}, false), "TimerWarning-false-false");
}

// Other tests pick entries by position, for example 0 for toggle, 4 for step away, 6 for
// do-not-disturb and 12 for quit. Adding or moving an entry means changing those numbers too.
TEST_F(TrayServiceTest, MenuHasThirteenEntriesInOrder) {
    const TrayMenu menu = TrayService::buildMenu(TimerIdle{}, true);
    // Stops the test on a wrong size, since the loop below would otherwise read past the end of
    // the two 13-element arrays.
    ASSERT_EQ(menu.size(), 13u);
    const char* keys[] = {"toggle", "pause", "break_now", "",      "", "",    "dnd",
                          "",       "about", "settings",  "stats", "", "quit"};
    // Entries 3, 4 and 5 all have an empty key, so only the type tells the step-away submenu from
    // the separators around it.
    const Type types[] = {Type::normal,  Type::normal,    Type::normal,   Type::separator,
                          Type::submenu, Type::separator, Type::checkbox, Type::separator,
                          Type::normal,  Type::normal,    Type::normal,   Type::separator,
                          Type::normal};
    for (size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].key, QString::fromLatin1(keys[i])) << i;
        EXPECT_EQ(menu[i].type, types[i]) << i;
    }
    EXPECT_EQ(menu[4].label, "Step away");
    EXPECT_TRUE(menu[6].checked);
    EXPECT_EQ(menu[6].label, "Do Not Disturb");
    EXPECT_EQ(menu[8].label, "About Kibu");
    ASSERT_EQ(menu[4].submenu.size(), 4u);
    EXPECT_EQ(menu[4].submenu[2].key, "away_60");
    EXPECT_EQ(menu[4].submenu[2].label, "1 hour");
    EXPECT_EQ(menu[4].submenu[3].label, QString::fromUtf8("Custom…"));
}

TEST_F(TrayServiceTest, EnabledEntriesInEachTimerState) {
    // Enabled flags of: toggle, pause, break_now, step-away items, quit; and the first two labels.
    struct Case {
        TimerState state;
        const char* toggle;
        const char* pause;
        bool toggleOn, pauseOn, breakNowOn, awayOn, quitOn;
    };
    // The two warning rows differ only in pause, which is off once the countdown has reached 0. A
    // break switches off all five flags, quit included, while a paused timer keeps them on and
    // renames pause to Resume.
    const Case cases[] = {
        {TimerIdle{}, "Start", "Pause", true, false, false, false, true},
        {TimerWorking{seconds(100)}, "Stop", "Pause", true, true, true, true, true},
        {TimerWarning{seconds(30)}, "Stop", "Pause", true, true, true, true, true},
        {TimerWarning{seconds(0)}, "Stop", "Pause", true, false, true, true, true},
        {TimerOnBreak{seconds(1), seconds(300), BreakType::scheduled}, "Stop", "Pause", false,
         false, false, false, false},
        {TimerBreakComplete{seconds(300)}, "Stop", "Pause", true, false, false, true, true},
        {TimerSnoozed{seconds(100)}, "Stop", "Pause", true, false, true, true, true},
        {TimerCatchUp{seconds(30), seconds(30)}, "Stop", "Pause", true, false, false, true, true},
        {TimerIdlePaused{seconds(5), seconds(5)}, "Stop", "Pause", true, false, false, true, true},
        {TimerSteppedAway{seconds(5), seconds(5)}, "Stop", "Pause", true, false, false, true, true},
        {TimerWelcomeBack{seconds(5)}, "Start", "Pause", true, false, false, false, true},
        {TimerPaused{seconds(5)}, "Stop", "Resume", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        const TrayMenu menu = TrayService::buildMenu(c.state, false);
        const std::string name = describe(c.state).toStdString();
        EXPECT_EQ(menu[0].label, QString::fromLatin1(c.toggle)) << name;
        EXPECT_EQ(menu[1].label, QString::fromLatin1(c.pause)) << name;
        EXPECT_EQ(!menu[0].disabled, c.toggleOn) << name;
        EXPECT_EQ(!menu[1].disabled, c.pauseOn) << name;
        EXPECT_EQ(!menu[2].disabled, c.breakNowOn) << name;
        // Only the items inside the submenu are switched off. The submenu entry itself stays
        // enabled, as the last loop checks for entry 4.
        for (const TrayMenuItem& away : menu[4].submenu)
            EXPECT_EQ(!away.disabled, c.awayOn) << name << " " << away.key.toStdString();
        EXPECT_EQ(!menu[12].disabled, c.quitOn) << name;
        // Always enabled.
        for (int i : {4, 6, 8, 9, 10})
            EXPECT_FALSE(menu[size_t(i)].disabled) << name << " entry " << i;
    }
}

// The constructor has already drained the events that follow init, so the single tooltip and the
// menu count of 1 also show that those events did not set either of them again.
TEST_F(TrayServiceTest, InitSetsIconTooltipAndMenuOnce) {
    EXPECT_EQ(tray.icons.first(), "assets/tray/base_1.ico");
    EXPECT_EQ(tray.tooltips, QStringList{"Kibu"});
    EXPECT_EQ(tray.menuSets, 1);
    EXPECT_EQ(tray.listeners.size(), 1u);
}

// Starting changes the state's name and therefore the menu key, which takes the count from 1 to 2.
// One tick moves the tooltip from 50:00 to 49:59 but leaves the key alone, so the menu is not set
// again.
TEST_F(TrayServiceTest, TooltipFollowsTheClockAndTheMenuOnlyItsKey) {
    click("toggle");
    EXPECT_EQ(tray.tooltips.last(), "Kibu · 50:00");
    EXPECT_EQ(tray.menuSets, 2);
    engine.tick();
    drainEvents();
    EXPECT_EQ(tray.tooltips.last(), "Kibu · 49:59");
    EXPECT_EQ(tray.menuSets, 2) << "same key, same menu";
    EXPECT_EQ(tray.menu[0].label, "Stop");
}

// Each click builds on the state left by the one before, so the order is part of the test. The
// pause entry works both ways: the first click pauses and the second resumes.
TEST_F(TrayServiceTest, MenuActionsDriveTheTimer) {
    click("toggle");
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    click("pause");
    EXPECT_TRUE(std::holds_alternative<TimerPaused>(engine.state()));
    click("pause");
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    click("break_now");
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    // The menu shows this entry disabled during a break, but the handler does not look at that
    // flag, so the click still stops the timer.
    click("toggle");
    EXPECT_TRUE(std::holds_alternative<TimerIdle>(engine.state()));
    click("nonsense");
    EXPECT_TRUE(std::holds_alternative<TimerIdle>(engine.state()));
}

// The keys count minutes and the engine counts seconds, so away_30 has to give 30 × 60 = 1800.
// Each round starts the timer first, because the step-away items are off while it is idle.
TEST_F(TrayServiceTest, StepAwayEntries) {
    const std::pair<const char*, int> cases[] = {
        {"away_10", 600}, {"away_30", 1800}, {"away_60", 3600}};
    for (const auto& [key, secs] : cases) {
        click("toggle");
        click(key);
        // This points into the engine's own state, so it must be read before the next click
        // changes that state.
        const auto* away = std::get_if<TimerSteppedAway>(&engine.state());
        ASSERT_NE(away, nullptr) << key;
        EXPECT_EQ(away->total, seconds(secs)) << key;
        // Without this stop the next round's first click would end the absence instead of starting
        // a working period.
        click("toggle"); // stop
    }
}

// The custom step-away entry belongs with the pages: it opens a route where the time can be chosen
// and starts no absence itself, unlike the three fixed durations.
TEST_F(TrayServiceTest, PageEntriesOpenThePopover) {
    const std::pair<const char*, const char*> cases[] = {{"about", "/about"},
                                                         {"settings", "/settings"},
                                                         {"stats", "/stats"},
                                                         {"away_custom", "/step-away"}};
    for (const auto& [key, route] : cases) {
        click(key);
        EXPECT_EQ(path(), route);
        EXPECT_TRUE(window.visible);
    }
}

// The flag is part of the menu key, so flipping it gives the tray a new menu with the entry
// checked, although the timer stays idle.
TEST_F(TrayServiceTest, DoNotDisturbEntryFlipsTheFlag) {
    click("dnd");
    settle();
    EXPECT_TRUE(meeting.status().doNotDisturb);
    drainEvents();
    EXPECT_EQ(tray.tooltips.last(), QString::fromUtf8("Kibu · DND"));
    EXPECT_TRUE(tray.menu[6].checked);
}

TEST_F(TrayServiceTest, ClicksToggleThePopoverAndOpenTheMenu) {
    traySvc.onTrayIconMouseDown();
    drainEvents();
    settle();
    EXPECT_TRUE(window.visible);
    traySvc.onTrayIconRightMouseDown();
    EXPECT_EQ(tray.popUps, 1);
}

TEST_F(TrayServiceTest, IconAnimationsAndTheirPeriods) {
    struct Case {
        TimerState state;
        TrayAnimation anim;
    };
    const Case cases[] = {
        {TimerIdle{}, TrayAnimation::base},
        {TimerWorking{seconds(100)}, TrayAnimation::typing},
        {TimerWarning{seconds(0)}, TrayAnimation::stretch},
        {TimerIdlePaused{}, TrayAnimation::sleeping},
        {TimerSteppedAway{}, TrayAnimation::sleeping},
        {TimerOnBreak{}, TrayAnimation::base},
        {TimerPaused{}, TrayAnimation::base},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayService::animationFor(c.state), c.anim) << describe(c.state).toStdString();

    using std::chrono::milliseconds;
    click("toggle");
    const auto running = timers.activeIntervals();
    // Counting the timers, instead of looking for one, would reveal a second loop started beside
    // the first.
    EXPECT_EQ(std::count(running.begin(), running.end(), milliseconds(250)), 1)
        << "one frame timer";
    tray.icons.clear();
    // Typing has two frames. The first is already showing, so two firings give frame 2 and then
    // frame 1 again.
    timers.fire(milliseconds(250));
    timers.fire(milliseconds(250));
    EXPECT_EQ(tray.icons, (QStringList{"assets/tray/typing_2.ico", "assets/tray/typing_1.ico"}));

    engine.tick(); // another working second keeps the loop as it is
    drainEvents();
    EXPECT_EQ(tray.icons.size(), 2);

    // A change of animation has to cancel the old frame timer; if it kept running, both loops
    // would take turns setting the icon.
    click("away_60");
    EXPECT_EQ(traySvc.currentAnimation(), TrayAnimation::sleeping);
    const auto now = timers.activeIntervals();
    EXPECT_EQ(std::count(now.begin(), now.end(), milliseconds(250)), 0) << "the typing loop ended";
    tray.icons.clear();
    timers.fire(milliseconds(1000));
    drainEvents();
    EXPECT_EQ(tray.icons, QStringList{"assets/tray/sleeping_2.ico"});
    EXPECT_EQ(trayFramePeriod(TrayAnimation::stretch), milliseconds(333));
}

// The exit callback only records its code, so the test outlives the quit and can check that the
// tray was destroyed and its listener removed.
TEST_F(TrayServiceTest, QuitTearsDownAndExitsWithZero) {
    awaitSync(traySvc.quit());
    EXPECT_TRUE(tray.destroyed);
    EXPECT_TRUE(tray.listeners.empty());
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

} // namespace
} // namespace kibu::test
