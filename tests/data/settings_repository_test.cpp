/*
 * Checks the settings at two levels: the repository, which turns stored values into a valid record
 * and back, and the preferences file underneath it. The first tests use an in-memory store and
 * write raw values past the repository to see how a load repairs them, then check that a save
 * applies the same limits. The later ones work on a real file in a temporary folder. There a
 * changed value is readable at once but reaches the disk only when events are drained or the
 * provider is destroyed, so tests drain before they look at the file.
 */
#include "core/await_sync.h"
#include "data/repositories/settings_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "support/events.h"
#include "support/file_writes.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

namespace kibu {
namespace {

using Presets = std::vector<std::int64_t>;

// The repository is built on a reference to the store, so the store must be declared first: it is
// then created before the repository and destroyed after it.
class SettingsRepositoryTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository repo{*prefs};

    // Writes straight to the store without the repository's checks, as a hand edit of the file
    // would.
    void storeString(const char* key, const QString& value) {
        kibu::awaitSync(prefs->setString(QString::fromLatin1(key), value));
    }
    // Starts from the defaults each time, so one case does not carry over into the next. The
    // result is the record as the repository normalised it, not the one passed in.
    Settings saved(const SettingsChanges& changes) {
        return kibu::awaitSync(repo.save(Settings{}.copyWith(changes)));
    }
};

TEST_F(SettingsRepositoryTest, EmptyStoreLoadsDefaults) {
    const Settings s = repo.load();
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(s.workMinutes, 50);
    EXPECT_EQ(s.breakMode, BreakMode::medium);
    EXPECT_EQ(s.appearance, Appearance::system);
    EXPECT_TRUE(s.disabledExerciseIds.empty());
    EXPECT_EQ(s.waterPresetsMl, (Presets{100, 250, 500}));
    EXPECT_EQ(s.userName, QString());
    // Loading twice must give equal records, so a load may not depend on or alter what an earlier
    // one left.
    EXPECT_EQ(repo.load(), repo.load());
}

TEST_F(SettingsRepositoryTest, UnusableStoredValuesFallBack) {
    // Mode names are matched with their case, so "Hard" is an unknown name and gives the default,
    // medium.
    storeString("break_mode", QStringLiteral("Hard"));
    storeString("appearance", QString());
    kibu::awaitSync(prefs->setString(QStringLiteral("work_minutes"), QStringLiteral("25")));
    // An integer stands where a boolean belongs. Were it converted, 0 would give false; the
    // expected true shows that the default is used instead.
    kibu::awaitSync(prefs->setInt(QStringLiteral("pause_when_away"), 0));
    Settings s = repo.load();
    EXPECT_EQ(s.breakMode, BreakMode::medium);
    EXPECT_EQ(s.appearance, Appearance::system);
    EXPECT_EQ(s.workMinutes, 50) << "a value of another type reads as absent";
    EXPECT_TRUE(s.pauseWhenAway);

    // Valid names must load through the same keys, otherwise a load that ignored the store would
    // pass the checks above.
    storeString("break_mode", QStringLiteral("hard"));
    storeString("appearance", QStringLiteral("dark"));
    s = repo.load();
    EXPECT_EQ(s.breakMode, BreakMode::hard);
    EXPECT_EQ(s.appearance, Appearance::dark);
}

TEST_F(SettingsRepositoryTest, PresetsParse) {
    struct Case {
        const char* stored;
        Presets loaded;
    };
    // A list counts only with exactly three numbers; one bad entry, as in "100,abc,500", discards
    // it all. Numbers out of range are clamped one by one, so 5 becomes 50 and 9000 becomes 2000.
    // The order is kept even when it is descending.
    const Case cases[] = {
        {"100,250", {100, 250, 500}},     {"1,2,3,4", {100, 250, 500}},
        {"100,abc,500", {100, 250, 500}}, {"", {100, 250, 500}},
        {"5,250,9000", {50, 250, 2000}},  {"300,200,100", {300, 200, 100}},
    };
    for (const auto& c : cases) {
        storeString("water_presets_ml", QString::fromLatin1(c.stored));
        EXPECT_EQ(repo.load().waterPresetsMl, c.loaded) << c.stored;
    }
    EXPECT_EQ(SettingsRepository::parsePresets(QStringLiteral("5,250,9000")),
              (Presets{5, 250, 9000}))
        << "parsing itself checks no range";
    // No stored text gives no list, which leaves the choice of defaults to the caller.
    EXPECT_FALSE(SettingsRepository::parsePresets(std::nullopt));
}

TEST_F(SettingsRepositoryTest, HandEditedValuesLoadWithinTheBoundsOfASave) {
    struct Case {
        const char* key;
        std::int64_t stored;
        // A pointer to member lets each row name the field it checks, so one loop serves all the
        // integer settings.
        std::int64_t Settings::*field;
        std::int64_t loaded;
    };
    // Most rows lie outside a range and load as its nearest end: 0 work minutes become 1 and a
    // billion become 240. The rows with 30 and 25 lie inside and must come back unchanged.
    const Case cases[] = {
        {"work_minutes", 0, &Settings::workMinutes, 1},
        {"work_minutes", 1000000000, &Settings::workMinutes, 240},
        {"break_minutes", 0, &Settings::breakMinutes, 2},
        {"break_minutes", -5, &Settings::breakMinutes, 2},
        {"idle_threshold_minutes", 0, &Settings::idleThresholdMinutes, 1},
        {"emergency_skips_per_day", 9, &Settings::emergencySkipsPerDay, 2},
        {"skip_unlock_percent", 100, &Settings::skipUnlockPercent, 90},
        {"daily_break_goal", 0, &Settings::dailyBreakGoal, 1},
        {"water_interval_minutes", 1, &Settings::waterIntervalMinutes, 15},
        {"water_goal_ml", 0, &Settings::waterGoalMl, 500},
        {"eye_rest_interval_minutes", 5, &Settings::eyeRestIntervalMinutes, 10},
        {"eye_rest_interval_minutes", 61, &Settings::eyeRestIntervalMinutes, 60},
        {"eye_rest_seconds", 0, &Settings::eyeRestSeconds, 10},
        {"eye_rest_seconds", 90, &Settings::eyeRestSeconds, 60},
        {"eye_rest_seconds", 30, &Settings::eyeRestSeconds, 30},
        {"work_minutes", 25, &Settings::workMinutes, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Values from earlier rows stay in the store, which does no harm because each row writes
        // its own key and checks only that field.
        kibu::awaitSync(prefs->setInt(QString::fromLatin1(c.key), c.stored));
        EXPECT_EQ(repo.load().*c.field, c.loaded) << "stored " << c.stored;
    }
    // Surrounding spaces are removed on load as well, not just on save.
    storeString("user_name", QStringLiteral("  Sam  "));
    EXPECT_EQ(repo.load().userName, QStringLiteral("Sam"));
    // A language Kibu does not ship (or a path slipped in by hand) is the desktop's language.
    for (const auto& [stored, loaded] : {std::pair{"pt_BR", "pt_BR"}, {"zh_CN", "zh_CN"},
                                         {"de_DE", ""}, {"xx", ""}, {"../de", ""}, {"", ""}}) {
        storeString("language", QString::fromLatin1(stored));
        EXPECT_EQ(repo.load().language, QString::fromLatin1(loaded)) << stored;
    }
}

TEST_F(SettingsRepositoryTest, DisabledIdsSplitAndSortOnSave) {
    // The leading, doubled and trailing commas produce empty parts. They must be dropped, or the
    // set would hold an empty id.
    storeString("disabled_exercise_ids", QStringLiteral(",neck_tilts,,eye_break,"));
    const Settings s = repo.load();
    EXPECT_EQ(s.disabledExerciseIds,
              (std::set<QString>{QStringLiteral("neck_tilts"), QStringLiteral("eye_break")}));
    // A std::set iterates in sorted order, so the saved text starts with eye_break although
    // neck_tilts came first in the stored text.
    kibu::awaitSync(repo.save(s));
    EXPECT_EQ(prefs->getString(QStringLiteral("disabled_exercise_ids")),
              QStringLiteral("eye_break,neck_tilts"));
}

TEST_F(SettingsRepositoryTest, SaveClampsEveryRange) {
    struct Case {
        // Only the fields named in a row are changed; the others keep their default values.
        SettingsChanges given;
        std::function<std::int64_t(const Settings&)> field;
        std::int64_t stored;
    };
    // Many rows sit just past a limit, such as 241 work minutes against 240, so a bound that is
    // off by one fails.
    const Case cases[] = {
        {{.workMinutes = 0}, [](auto& s) { return s.workMinutes; }, 1},
        {{.workMinutes = 241}, [](auto& s) { return s.workMinutes; }, 240},
        {{.breakMinutes = 15}, [](auto& s) { return s.breakMinutes; }, 10},
        {{.breakMinutes = 1}, [](auto& s) { return s.breakMinutes; }, 2},
        {{.idleThresholdMinutes = 0}, [](auto& s) { return s.idleThresholdMinutes; }, 1},
        {{.emergencySkipsPerDay = 3}, [](auto& s) { return s.emergencySkipsPerDay; }, 2},
        {{.emergencySkipsPerDay = 0}, [](auto& s) { return s.emergencySkipsPerDay; }, 1},
        {{.skipUnlockPercent = 95}, [](auto& s) { return s.skipUnlockPercent; }, 90},
        {{.dailyBreakGoal = 13}, [](auto& s) { return s.dailyBreakGoal; }, 12},
        {{.waterIntervalMinutes = 5}, [](auto& s) { return s.waterIntervalMinutes; }, 15},
        {{.waterGoalMl = 100}, [](auto& s) { return s.waterGoalMl; }, 500},
        {{.waterGoalMl = 7000}, [](auto& s) { return s.waterGoalMl; }, 6000},
        {{.eyeRestIntervalMinutes = 9}, [](auto& s) { return s.eyeRestIntervalMinutes; }, 10},
        {{.eyeRestIntervalMinutes = 90}, [](auto& s) { return s.eyeRestIntervalMinutes; }, 60},
        {{.eyeRestSeconds = 5}, [](auto& s) { return s.eyeRestSeconds; }, 10},
        {{.eyeRestSeconds = 61}, [](auto& s) { return s.eyeRestSeconds; }, 60},
    };
    for (const auto& c : cases) {
        const Settings result = saved(c.given);
        EXPECT_EQ(c.field(result), c.stored);
        // Checks the store as well as the returned record: a save that clamped only one of them
        // would make the settings change at the next start.
        EXPECT_EQ(c.field(repo.load()), c.stored) << "what is read back is what was returned";
    }
    // Three presets are clamped one by one, but a list of two is not filled up: it gives way to
    // the whole default list.
    EXPECT_EQ(saved({.waterPresetsMl = Presets{5, 250, 9000}}).waterPresetsMl,
              (Presets{50, 250, 2000}));
    // The stored text must hold the clamped numbers too, not just the record that was returned.
    EXPECT_EQ(prefs->getString(QStringLiteral("water_presets_ml")), QStringLiteral("50,250,2000"));
    EXPECT_EQ(saved({.waterPresetsMl = Presets{300, 400}}).waterPresetsMl,
              (Presets{100, 250, 500}));
}

TEST_F(SettingsRepositoryTest, SaveTrimsAndCutsUserNameByGraphemes) {
    struct Case {
        QString given;
        QString stored;
    };
    // Ten characters over the limit of 30, so the plain case shows the cut by itself.
    const QString forty = QString(40, QLatin1Char('a'));
    // A family emoji (joined with zero-width joiners) and a thumbs-up with a skin tone are one
    // user-perceived character each.
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // This is two code points, or four UTF-16 units, and the family above takes eight. A cut at 30
    // units would fall inside the third family; counting user-perceived characters avoids that.
    const QString thumbs = QString::fromUtf8("\U0001F44D\U0001F3FD");
    QString emojiName;
    // Each round adds two user-perceived characters, so 16 rounds make 32, two over the limit.
    for (int i = 0; i < 16; ++i)
        emojiName += family + thumbs;
    // 15 rounds make exactly 30 characters, though they take 180 UTF-16 units.
    QString emojiCut;
    for (int i = 0; i < 15; ++i)
        emojiCut += family + thumbs;
    // A name of nothing but spaces ends up empty, and a short name with an accented letter passes
    // unchanged.
    const Case cases[] = {
        {QStringLiteral("  Alex  "), QStringLiteral("Alex")},
        {forty, QString(30, QLatin1Char('a'))},
        {QStringLiteral("     "), QString()},
        {emojiName, emojiCut},
        {QStringLiteral("Zo\u00EB"), QStringLiteral("Zo\u00EB")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saved({.userName = c.given}).userName, c.stored) << c.given.toStdString();
        EXPECT_EQ(prefs->getString(QStringLiteral("user_name")), c.stored);
    }
}

TEST_F(SettingsRepositoryTest, SavePublishesTheNormalisedRecord) {
    std::vector<Settings> seen;
    // The listener writes to the vector by reference, so the vector is declared first and outlives
    // the subscription.
    auto sub = repo.changes().listen([&](const Settings& s) { seen.push_back(s); });
    const Settings given =
        Settings{}.copyWith({.workMinutes = 999, .appearance = Appearance::dark});
    const Settings result = kibu::awaitSync(repo.save(given));
    EXPECT_EQ(given.workMinutes, 999) << "the given record is not changed";
    // Listeners are looked at only after the event queue has run, since the change need not have
    // been delivered when the save returns.
    test::drainEvents();
    // Two fields were changed in one save, yet just one record may be published.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], result);
    EXPECT_EQ(seen[0].workMinutes, 240);
    // The published, returned and stored records must agree, so that a listener and a later load
    // see the same 240 minutes.
    EXPECT_EQ(repo.load(), result);
}

TEST(SettingsEqualityTest, SetOrderIrrelevantListOrderMatters) {
    Settings a;
    // The ids live in a set, which sorts them, so the order in which they are given leaves no
    // trace.
    a.disabledExerciseIds = {QStringLiteral("b"), QStringLiteral("a")};
    Settings b;
    b.disabledExerciseIds = {QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(a, b);
    // These are the default numbers in another order. Presets are a list, so the position of each
    // one is part of the setting.
    b.waterPresetsMl = {250, 100, 500};
    EXPECT_NE(a, b);
    // Empty changes must copy every field, including the ids that differ from the defaults.
    EXPECT_EQ(a.copyWith({}), a);
    EXPECT_EQ(a.copyWith({.userName = QStringLiteral("x")}).userName, QStringLiteral("x"));
    EXPECT_EQ(a.copyWith({.userName = QStringLiteral("x")}).disabledExerciseIds,
              a.disabledExerciseIds);
}

// The file: written keys in order, persistence, the corrupt-file mend, an unusable location.
class PreferencesFileTest : public ::testing::Test {
protected:
    // Must stay above the path, whose initialiser asks this folder for its name.
    QTemporaryDir dir;
    // The kibu folder does not exist yet. Tests that place a file by hand create it first; the
    // others leave that to the provider.
    QString path = dir.filePath(QStringLiteral("kibu/preferences.json"));

    // The ordered JSON type keeps keys as they stand in the file, whereas the plain one would sort
    // them and hide a wrong order. Text that is not valid JSON throws and so fails the test.
    nlohmann::ordered_json readFile() const {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        return nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
    }
};

TEST_F(PreferencesFileTest, SaveWritesKeysInOrderAndPersists) {
    {
        // The inner block ends the provider's life before the file is opened again below, so the
        // second provider can know the values only from disk.
        auto prefs = PreferencesProvider::open(path);
        SettingsRepository repo(*prefs);
        kibu::awaitSync(repo.save(Settings{}.copyWith(
            {.workMinutes = 25, .launchAtLogin = true, .userName = QStringLiteral("Sam")})));
        EXPECT_EQ(repo.load().workMinutes, 25) << "visible at once";
        test::drainEvents(); // the coalesced write goes out
        std::vector<std::string> keys;
        const auto written = readFile();
        for (const auto& item : written.items())
            keys.push_back(item.key());
        // All keys are written, not just the three that differ from the defaults. A new setting
        // therefore needs its place in this list.
        const std::vector<std::string> expected{"work_minutes",
                                                "break_minutes",
                                                "break_mode",
                                                "idle_threshold_minutes",
                                                "emergency_skips_per_day",
                                                "skip_unlock_percent",
                                                "daily_break_goal",
                                                "notifications_enabled",
                                                "disabled_exercise_ids",
                                                "pause_when_away",
                                                "hold_during_calls",
                                                "do_not_disturb",
                                                "show_timer_in_menu_bar",
                                                "sounds_enabled",
                                                "appearance",
                                                "launch_at_login",
                                                "onboarding_done",
                                                "water_enabled",
                                                "water_interval_minutes",
                                                "water_goal_ml",
                                                "water_presets_ml",
                                                "eye_rest_enabled",
                                                "eye_rest_interval_minutes",
                                                "eye_rest_seconds",
                                                "mode_suggestion_handled",
                                                "user_name",
                                                "language"};
        EXPECT_EQ(keys, expected);
        // This key is no part of the settings record. It must survive next to the settings, and it
        // is set after the drain so that only the provider's destruction can write it.
        kibu::awaitSync(prefs->setInt(QStringLiteral("prompt_ignored_water"), 2));
        // Not drained: the provider writes what is pending when it goes away.
    }
    auto again = PreferencesProvider::open(path);
    const Settings s = SettingsRepository(*again).load();
    EXPECT_EQ(s.workMinutes, 25);
    EXPECT_TRUE(s.launchAtLogin);
    EXPECT_EQ(s.userName, QStringLiteral("Sam"));
    EXPECT_EQ(again->getInt(QStringLiteral("prompt_ignored_water")), 2);
    EXPECT_EQ(readFile()["break_mode"], "medium");
}

TEST_F(PreferencesFileTest, CorruptFileIsMovedAsideAndDefaultsLoad) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"work_minutes\": 25, \"break_mi"); // a torn write
    // Closing flushes the bytes, so the provider finds the complete torn text.
    f.close();

    test::LogCapture log;
    auto prefs = PreferencesProvider::open(path);
    EXPECT_EQ(SettingsRepository(*prefs).load(), Settings{});
    const QStringList aside =
        QDir(QFileInfo(path).absolutePath())
            .entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files);
    // Must stop the test on failure, because the name is taken from the first entry below.
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Keeping the exact bytes leaves the user a chance to recover settings from the damaged file.
    EXPECT_EQ(kept.readAll(), QByteArray("{\"work_minutes\": 25, \"break_mi"))
        << "the damaged file is kept as it was";
    // Opening moves the file away but does not write a new one; the name stays free until
    // something is saved.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("PreferencesProvider: could not parse ")));
    EXPECT_TRUE(log.lines()[0].contains(path));
    EXPECT_TRUE(log.lines()[0].contains(aside[0]));
    // What the user is told names the kept file.
    ASSERT_TRUE(prefs->setAside());
    EXPECT_EQ(prefs->setAside()->movedTo, kept.fileName());
    EXPECT_TRUE(prefs->setAside()->message.contains(kept.fileName()));

    // A JSON value that is not an object is just as unusable, and described as what it is.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This text parses without error, so it gets past the check for torn files and tests the one
    // for the kind of value.
    f.write("[1,2,3]");
    f.close();
    // Emptied so that the count of one below covers the second open alone.
    log.clear();
    auto second = PreferencesProvider::open(path);
    EXPECT_FALSE(QFile::exists(path));
    // Both opens can fall within the same second, so a copy's name may not rest on the time alone:
    // the second move would replace the first copy.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                  .entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files)
                  .size(),
              2)
        << "a second damaged file in the same second keeps the first copy";
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(
        QStringLiteral("PreferencesProvider: %1 holds JSON that is not an object").arg(path)))
        << log.lines()[0].toStdString();
    ASSERT_TRUE(second->setAside());
    EXPECT_TRUE(second->setAside()->message.contains(second->setAside()->movedTo));
    // The file was read and parsed without trouble, so the message must not blame the reading.
    EXPECT_FALSE(second->setAside()->message.contains(QStringLiteral("could not be read")));

    // The second open moved the file away and nothing was saved since, so this provider starts
    // like a fresh install.
    auto fine = PreferencesProvider::open(path);
    EXPECT_FALSE(fine->setAside()) << "nothing to tell about a missing file";
}

TEST_F(PreferencesFileTest, AFileFarLargerThanSettingsOrWithoutEndStopsWithItsName) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"user_name\": \"");
    // 2 << 20 is 2,097,152 bytes, twice the limit. The text around it completes valid JSON, so
    // size is the only ground for refusing the file.
    f.write(QByteArray(2 << 20, 'a'));
    f.write("\"}");
    f.close();
    // Turns the outcome into text, so the whole message can be compared and a file that opens by
    // mistake shows up as "opened".
    const auto reason = [&]() -> std::string {
        try {
            PreferencesProvider::open(path);
        } catch (const PreferencesError& e) {
            return e.what();
        }
        return "opened";
    };
    EXPECT_EQ(reason(), "cannot use the preferences file " + path.toStdString() +
                            ": it is larger than 1 MB, far more than any settings file");
    EXPECT_TRUE(QFile::exists(path)) << "left where it is for the user to look at";

    // A link to a device that never ends.
    ASSERT_TRUE(QFile::remove(path));
    // The device delivers zeros without end and has no useful size to check, so the kind of file
    // must be tested before any reading, or the open would not return.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    EXPECT_EQ(reason(), "cannot use the preferences file " + path.toStdString() +
                            ": it is not a regular file");
}

TEST_F(PreferencesFileTest, AValueThatDoesNotChangeWritesNothing) {
    auto prefs = PreferencesProvider::open(path);
    SettingsRepository repo(*prefs);
    kibu::awaitSync(repo.save(Settings{}.copyWith({.workMinutes = 25})));
    test::drainEvents();
    const auto written = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    // A write replaces the file, which gives it a new inode. This catches a rewrite even when the
    // timestamps are too coarse to differ.
    const auto inode = test::fileInode(path);
    ASSERT_NE(inode, 0u);

    // The three calls cover a whole record, a single integer and a single boolean, each with the
    // value already stored.
    kibu::awaitSync(repo.save(repo.load()));
    kibu::awaitSync(prefs->setInt(QStringLiteral("work_minutes"), 25));
    kibu::awaitSync(prefs->setBool(QStringLiteral("water_enabled"), false));
    test::drainEvents();
    EXPECT_EQ(test::fileInode(path), inode) << "the file was replaced";
    EXPECT_EQ(QFileInfo(path).fileTime(QFileDevice::FileModificationTime), written);

    // The counter-check: a real change must alter the inode, which shows that the comparison above
    // is able to notice a write.
    kibu::awaitSync(prefs->setInt(QStringLiteral("work_minutes"), 30));
    test::drainEvents();
    EXPECT_NE(test::fileInode(path), inode) << "a changed value is written";
    EXPECT_EQ(readFile()["work_minutes"], 30);
}

TEST_F(PreferencesFileTest, UnusableLocationStopsWithPathAndReason) {
    // A regular file where the folder should be: nothing can be created below it.
    QFile blocker(dir.filePath(QStringLiteral("kibu")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Only the empty file matters here: its name is the one the folder would need.
    blocker.close();
    try {
        PreferencesProvider::open(path);
        // Reached only if the open does not throw, so a silent success fails the test.
        FAIL() << "expected an error";
    } catch (const PreferencesError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(path)) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("cannot be created"))) << e.what();
    }
    // A folder where the file should be cannot be read as a file.
    QTemporaryDir other;
    // The folder takes the file's own name, so the location exists and its parent is usable; only
    // reading it as a file can fail.
    const QString folderPath = other.filePath(QStringLiteral("preferences.json"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    EXPECT_THROW(PreferencesProvider::open(folderPath), PreferencesError);
}

TEST_F(PreferencesFileTest, EmptyFileIsAnEmptyStore) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Leaves a file of zero bytes. That is not valid JSON, so it has to be told apart from a torn
    // file before parsing.
    f.close();
    auto prefs = PreferencesProvider::open(path);
    EXPECT_EQ(SettingsRepository(*prefs).load(), Settings{});
    // The file must still be at its path, not moved aside like a corrupt one.
    EXPECT_TRUE(QFile::exists(path)) << "an empty file is not damaged";
}

} // namespace
} // namespace kibu
