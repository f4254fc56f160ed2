/*
 * Moves the settings between memory and the preferences, one key per field. Loading fills gaps
 * with defaults and saving writes all fields, and both pass through normalise, so callers receive
 * values within the same bounds from either side. Lists are kept as comma-separated text. A save
 * announces its result on the change stream once the last write has succeeded.
 */
#include "data/repositories/settings_repository.h"

#include "core/i18n/languages.h"

#include "data/sources/local/preferences_provider.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace kibu {
namespace {

// One key per field; the heads-up switch keeps its older key, which stored files rely on.
namespace key {
// Both load and save use these constants. Changing the text of one makes values stored under the
// old key unreadable, and the setting returns to its default.
const QString workMinutes = QStringLiteral("work_minutes");
const QString breakMinutes = QStringLiteral("break_minutes");
const QString breakMode = QStringLiteral("break_mode");
const QString idleThresholdMinutes = QStringLiteral("idle_threshold_minutes");
const QString emergencySkipsPerDay = QStringLiteral("emergency_skips_per_day");
const QString skipUnlockPercent = QStringLiteral("skip_unlock_percent");
const QString dailyBreakGoal = QStringLiteral("daily_break_goal");
const QString headsUpEnabled = QStringLiteral("notifications_enabled");
const QString disabledExerciseIds = QStringLiteral("disabled_exercise_ids");
const QString pauseWhenAway = QStringLiteral("pause_when_away");
const QString holdDuringCalls = QStringLiteral("hold_during_calls");
const QString doNotDisturb = QStringLiteral("do_not_disturb");
const QString launchAtLogin = QStringLiteral("launch_at_login");
const QString showTimerInMenuBar = QStringLiteral("show_timer_in_menu_bar");
const QString soundsEnabled = QStringLiteral("sounds_enabled");
const QString appearance = QStringLiteral("appearance");
const QString onboardingDone = QStringLiteral("onboarding_done");
const QString waterEnabled = QStringLiteral("water_enabled");
const QString waterIntervalMinutes = QStringLiteral("water_interval_minutes");
const QString waterGoalMl = QStringLiteral("water_goal_ml");
const QString waterPresetsMl = QStringLiteral("water_presets_ml");
const QString eyeRestEnabled = QStringLiteral("eye_rest_enabled");
const QString eyeRestIntervalMinutes = QStringLiteral("eye_rest_interval_minutes");
const QString eyeRestSeconds = QStringLiteral("eye_rest_seconds");
const QString modeSuggestionHandled = QStringLiteral("mode_suggestion_handled");
const QString userName = QStringLiteral("user_name");
const QString language = QStringLiteral("language");
} // namespace key

// Used by normalise when the list has the wrong length; keep it equal to the initial value in
// Settings, which load uses when the stored text cannot be parsed.
const std::vector<std::int64_t> kDefaultPresets{100, 250, 500};

// Writes the form parsePresets reads: 100, 250 and 500 become "100,250,500".
QString joinPresets(const std::vector<std::int64_t>& presets) {
    QStringList parts;
    for (auto ml : presets)
        parts << QString::number(ml);
    return parts.join(QLatin1Char(','));
}

} // namespace

QString SettingsRepository::firstGraphemes(const QString& text, int n) {
    if (n <= 0)
        return {};
    // Counts characters as a reader sees them. An emoji or a letter with a combining accent may
    // take several QChars, and a plain left(n) could cut through one.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) {
        // The finder starts at position 0, so the nth boundary it reaches is the end of the nth
        // character: "abc" with n = 2 stops at position 2 and gives "ab".
        if (++count == n)
            return text.left(finder.position());
    }
    // Reached when the text has fewer than n characters, so nothing is cut.
    return text;
}

Settings SettingsRepository::load() const {
    // A default-constructed value serves as the source of fallbacks, which keeps the defaults in
    // one place, the struct itself.
    const Settings d;
    const auto& p = prefs_;
    Settings s;
    s.workMinutes = p.getInt(key::workMinutes).value_or(d.workMinutes);
    s.breakMinutes = p.getInt(key::breakMinutes).value_or(d.breakMinutes);
    // Falls back twice: a missing key becomes an empty name, and a name not in the table becomes
    // the default mode. One unknown value thus does not spoil the rest of the load.
    s.breakMode = enumByName(kBreakModeNames, p.getString(key::breakMode).value_or(QString()))
                      .value_or(d.breakMode);
    s.idleThresholdMinutes = p.getInt(key::idleThresholdMinutes).value_or(d.idleThresholdMinutes);
    s.emergencySkipsPerDay = p.getInt(key::emergencySkipsPerDay).value_or(d.emergencySkipsPerDay);
    s.skipUnlockPercent = p.getInt(key::skipUnlockPercent).value_or(d.skipUnlockPercent);
    s.dailyBreakGoal = p.getInt(key::dailyBreakGoal).value_or(d.dailyBreakGoal);
    s.headsUpEnabled = p.getBool(key::headsUpEnabled).value_or(d.headsUpEnabled);
    // Empty parts are skipped because an empty set is stored as empty text, which would otherwise
    // split into one empty id.
    for (const auto& id : p.getString(key::disabledExerciseIds)
                              .value_or(QString())
                              .split(QLatin1Char(','), Qt::SkipEmptyParts))
        s.disabledExerciseIds.insert(id);
    s.pauseWhenAway = p.getBool(key::pauseWhenAway).value_or(d.pauseWhenAway);
    s.holdDuringCalls = p.getBool(key::holdDuringCalls).value_or(d.holdDuringCalls);
    s.doNotDisturb = p.getBool(key::doNotDisturb).value_or(d.doNotDisturb);
    s.launchAtLogin = p.getBool(key::launchAtLogin).value_or(d.launchAtLogin);
    s.showTimerInMenuBar = p.getBool(key::showTimerInMenuBar).value_or(d.showTimerInMenuBar);
    s.soundsEnabled = p.getBool(key::soundsEnabled).value_or(d.soundsEnabled);
    s.appearance = enumByName(kAppearanceNames, p.getString(key::appearance).value_or(QString()))
                       .value_or(d.appearance);
    s.onboardingDone = p.getBool(key::onboardingDone).value_or(d.onboardingDone);
    s.waterEnabled = p.getBool(key::waterEnabled).value_or(d.waterEnabled);
    s.waterIntervalMinutes = p.getInt(key::waterIntervalMinutes).value_or(d.waterIntervalMinutes);
    s.waterGoalMl = p.getInt(key::waterGoalMl).value_or(d.waterGoalMl);
    // The presets stand or fall together: one bad number discards all three in favour of the
    // default list.
    s.waterPresetsMl = parsePresets(p.getString(key::waterPresetsMl)).value_or(d.waterPresetsMl);
    s.eyeRestEnabled = p.getBool(key::eyeRestEnabled).value_or(d.eyeRestEnabled);
    s.eyeRestIntervalMinutes =
        p.getInt(key::eyeRestIntervalMinutes).value_or(d.eyeRestIntervalMinutes);
    s.eyeRestSeconds = p.getInt(key::eyeRestSeconds).value_or(d.eyeRestSeconds);
    s.modeSuggestionHandled =
        p.getBool(key::modeSuggestionHandled).value_or(d.modeSuggestionHandled);
    s.userName = p.getString(key::userName).value_or(QString());
    s.language = p.getString(key::language).value_or(QString());
    // A hand-edited file passes the same bounds as a save: a zero-minute work period would loop
    // one-second breaks, a goal of zero would divide by it.
    return normalise(std::move(s));
}

std::optional<std::vector<std::int64_t>>
SettingsRepository::parsePresets(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QStringList pieces = text->split(QLatin1Char(','));
    // Empty pieces are kept by this split, so "100,,500" still counts as three and is refused
    // below, when its middle piece fails to parse.
    if (pieces.size() != 3)
        return std::nullopt;
    std::vector<std::int64_t> presets;
    for (const auto& piece : pieces) {
        bool ok = false;
        const auto value = piece.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        // Range is not checked here; normalise clamps the amounts afterwards.
        presets.push_back(value);
    }
    return presets;
}

Settings SettingsRepository::normalise(Settings s) {
    // Trimmed before it is shortened, so that leading spaces do not use up the character limit.
    s.userName = firstGraphemes(s.userName.trimmed(), kUserNameMaxCharacters);
    s.language = normalizedLanguage(s.language);
    s.workMinutes = std::clamp<std::int64_t>(s.workMinutes, 1, 240);
    // Out-of-range numbers move to the nearest bound instead of the default: a stored break of 1
    // becomes 2, and one of 30 becomes 10.
    s.breakMinutes = std::clamp<std::int64_t>(s.breakMinutes, 2, 10);
    s.idleThresholdMinutes = std::clamp<std::int64_t>(s.idleThresholdMinutes, 1, 240);
    s.emergencySkipsPerDay = std::clamp<std::int64_t>(s.emergencySkipsPerDay, 1, 2);
    s.dailyBreakGoal = std::clamp<std::int64_t>(s.dailyBreakGoal, 1, 12);
    s.skipUnlockPercent = std::clamp<std::int64_t>(s.skipUnlockPercent, 10, 90);
    s.waterIntervalMinutes = std::clamp<std::int64_t>(s.waterIntervalMinutes, 15, 120);
    s.waterGoalMl = std::clamp<std::int64_t>(s.waterGoalMl, 500, 6000);
    s.eyeRestIntervalMinutes = std::clamp<std::int64_t>(s.eyeRestIntervalMinutes, 10, 60);
    s.eyeRestSeconds = std::clamp<std::int64_t>(s.eyeRestSeconds, 10, 60);
    // With three entries each is clamped on its own, so 20, 250, 3000 becomes 50, 250, 2000. Order
    // and duplicates are left as they are.
    if (s.waterPresetsMl.size() == 3) {
        for (auto& ml : s.waterPresetsMl)
            ml = std::clamp<std::int64_t>(ml, 50, 2000);
    } else {
        s.waterPresetsMl = kDefaultPresets;
    }
    return s;
}

QCoro::Task<Settings> SettingsRepository::save(Settings given) {
    // The argument is taken by value because the coroutine suspends between writes, when a
    // caller's object might already be gone. The repository itself must outlive the task, which
    // uses its members after each suspension.
    const Settings s = normalise(std::move(given));
    auto& p = prefs_;
    // The set's order makes the stored text the same for equal sets.
    QStringList ids(s.disabledExerciseIds.begin(), s.disabledExerciseIds.end()); // already sorted
    // Written one after another, in this order; a failing write ends the save there.
    co_await p.setInt(key::workMinutes, s.workMinutes);
    co_await p.setInt(key::breakMinutes, s.breakMinutes);
    co_await p.setString(key::breakMode, toName(s.breakMode));
    co_await p.setInt(key::idleThresholdMinutes, s.idleThresholdMinutes);
    co_await p.setInt(key::emergencySkipsPerDay, s.emergencySkipsPerDay);
    co_await p.setInt(key::skipUnlockPercent, s.skipUnlockPercent);
    co_await p.setInt(key::dailyBreakGoal, s.dailyBreakGoal);
    co_await p.setBool(key::headsUpEnabled, s.headsUpEnabled);
    // Written even when no exercise is disabled, so that ids from an earlier save are cleared.
    co_await p.setString(key::disabledExerciseIds, ids.join(QLatin1Char(',')));
    co_await p.setBool(key::pauseWhenAway, s.pauseWhenAway);
    co_await p.setBool(key::holdDuringCalls, s.holdDuringCalls);
    co_await p.setBool(key::doNotDisturb, s.doNotDisturb);
    co_await p.setBool(key::showTimerInMenuBar, s.showTimerInMenuBar);
    co_await p.setBool(key::soundsEnabled, s.soundsEnabled);
    co_await p.setString(key::appearance, toName(s.appearance));
    co_await p.setBool(key::launchAtLogin, s.launchAtLogin);
    co_await p.setBool(key::onboardingDone, s.onboardingDone);
    co_await p.setBool(key::waterEnabled, s.waterEnabled);
    co_await p.setInt(key::waterIntervalMinutes, s.waterIntervalMinutes);
    co_await p.setInt(key::waterGoalMl, s.waterGoalMl);
    co_await p.setString(key::waterPresetsMl, joinPresets(s.waterPresetsMl));
    co_await p.setBool(key::eyeRestEnabled, s.eyeRestEnabled);
    co_await p.setInt(key::eyeRestIntervalMinutes, s.eyeRestIntervalMinutes);
    co_await p.setInt(key::eyeRestSeconds, s.eyeRestSeconds);
    co_await p.setBool(key::modeSuggestionHandled, s.modeSuggestionHandled);
    co_await p.setString(key::userName, s.userName);
    // A new setting needs a write here, a read in load and a key above; without the write, it
    // would be lost at the next start.
    co_await p.setString(key::language, s.language);
    // A write that throws leaves the coroutine before this point, so listeners do not hear of a
    // partly stored save.
    if (!changes_.isClosed())
        changes_.add(s);
    // Callers should go on with this value, since it can differ from the one they passed in: a
    // goal of 0 comes back as 1.
    co_return s;
}

} // namespace kibu
