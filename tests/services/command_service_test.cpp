/*
 * Checks what the command service allows, changes and reports. Each table row brings a real engine
 * into a state, runs one command or reads the status, and compares the outcome, the words and the
 * state afterwards. Further tests cover what a single row cannot show: the skip lock over time,
 * the calls to the shell, saved settings and the exact JSON. The last test needs no engine and
 * checks worthTelling, the rule for which status changes a follower hears.
 */
#include "command_fixture.h"
#include "services/kibu_status.h"

#include <nlohmann/json.hpp>

namespace kibu::test {
namespace {

using Outcome = CommandAnswer::Outcome;
using namespace std::chrono_literals;

// One row of the command table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct CommandCase {
    const char* name;
    Reach from;
    BreakMode mode;
    CommandRequest request;
    Outcome outcome;
    // The refusal's words; empty when done.
    const char* message;
    // The state afterwards: a refused command leaves it as it was.
    const char* stateAfter;
};

// Only the command is given, so the minutes and the do not disturb change keep their defaults.
CommandRequest cmd(Command command) {
    return {command};
}
CommandRequest away(int minutes) {
    return {Command::stepAway, minutes};
}

class CommandRulesTest : public CommandFixture,
                         public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandRulesTest, obeysTheStateAndTheBreakMode) {
    const CommandCase& c = GetParam();
    // The mode is saved before the state is reached, so the engine enters a break or a warning
    // with this mode already chosen.
    save({.breakMode = c.mode});
    reach(c.from);
    const CommandAnswer answer = commands.run(c.request);
    drainEvents();
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(answer.message, QString::fromUtf8(c.message));
    // For a refusal this shows that the command had no effect, since stateAfter is then the state
    // the row began in.
    EXPECT_EQ(commands.status().state, QLatin1String(c.stateAfter));
}

// Short names that keep the rows of the table readable.
constexpr auto easy = BreakMode::easy;
constexpr auto medium = BreakMode::medium;
constexpr auto hard = BreakMode::hard;
constexpr auto done = Outcome::done;
constexpr auto refused = Outcome::refused;
constexpr auto invalid = Outcome::invalid;

// Two kinds of no are kept apart: refused means that the state or the break mode forbids the
// command, invalid means that the minutes lie outside 1 to 480, even where stepping away is
// allowed. A held break reports the state warning like an ordinary warning, yet pause is refused
// there because the countdown has already reached zero. Skip in medium mode names the wait: 60 %
// of 120 seconds is 72 seconds, or 1:12 when none of the break has run.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandRulesTest,
    ::testing::Values(
        CommandCase{"startIdle", Reach::idle, medium, cmd(Command::start), done, "", "working"},
        CommandCase{"startWelcomeBack", Reach::welcomeBack, medium, cmd(Command::start), done, "",
                    "working"},
        CommandCase{"startRunning", Reach::working, medium, cmd(Command::start), refused,
                    "Nothing to start: the timer is already running", "working"},
        CommandCase{"stopWorking", Reach::working, medium, cmd(Command::stop), done, "",
                    "not_started"},
        CommandCase{"stopIdle", Reach::idle, medium, cmd(Command::stop), refused,
                    "Nothing to stop: the timer is not running", "not_started"},
        CommandCase{"stopOnBreak", Reach::onBreak, hard, cmd(Command::stop), refused,
                    "Stop is not allowed during a break", "on_break"},
        CommandCase{"pauseWorking", Reach::working, medium, cmd(Command::pause), done, "",
                    "paused"},
        CommandCase{"pauseWarning", Reach::warning, medium, cmd(Command::pause), done, "",
                    "paused"},
        CommandCase{"pauseHeld", Reach::held, medium, cmd(Command::pause), refused,
                    "Nothing to pause: the timer is not counting down", "warning"},
        CommandCase{"pausePaused", Reach::paused, medium, cmd(Command::pause), refused,
                    "Nothing to pause: the timer is already paused", "paused"},
        CommandCase{"resumePaused", Reach::paused, medium, cmd(Command::resume), done, "",
                    "working"},
        CommandCase{"resumeWorking", Reach::working, medium, cmd(Command::resume), refused,
                    "Nothing to resume: the timer is not paused", "working"},
        CommandCase{"breakWorking", Reach::working, hard, cmd(Command::takeBreak), done, "",
                    "on_break"},
        CommandCase{"breakSnoozed", Reach::snoozed, medium, cmd(Command::takeBreak), done, "",
                    "on_break"},
        CommandCase{"breakIdle", Reach::idle, medium, cmd(Command::takeBreak), refused,
                    "A break can start only while the timer runs", "not_started"},
        CommandCase{"breakStepAway", Reach::steppedAway, medium, cmd(Command::takeBreak), refused,
                    "A break can start only while the timer runs", "stepped_away"},
        CommandCase{"breakOnBreak", Reach::onBreak, medium, cmd(Command::takeBreak), refused,
                    "Already on a break", "on_break"},
        CommandCase{"snoozeBreakEasy", Reach::onBreak, easy, cmd(Command::snooze), done, "",
                    "snoozed"},
        CommandCase{"snoozeBreakMedium", Reach::onBreak, medium, cmd(Command::snooze), refused,
                    "Snooze is not allowed in medium mode", "on_break"},
        CommandCase{"snoozeBreakHard", Reach::onBreak, hard, cmd(Command::snooze), refused,
                    "Snooze is not allowed in hard mode", "on_break"},
        CommandCase{"snoozeWarningEasy", Reach::warning, easy, cmd(Command::snooze), done, "",
                    "snoozed"},
        CommandCase{"snoozeHeldHard", Reach::held, hard, cmd(Command::snooze), refused,
                    "Snooze is not allowed in hard mode", "warning"},
        CommandCase{"snoozeCatchUpEasy", Reach::catchUp, easy, cmd(Command::snooze), done, "",
                    "snoozed"},
        CommandCase{"snoozeCatchUpMedium", Reach::catchUp, medium, cmd(Command::snooze), refused,
                    "Snooze is not allowed in medium mode", "catch_up"},
        CommandCase{"snoozeWorking", Reach::working, easy, cmd(Command::snooze), refused,
                    "Nothing to snooze: no break is due", "working"},
        CommandCase{"skipEasy", Reach::onBreak, easy, cmd(Command::skip), done, "", "working"},
        // 60 % of a two-minute break must run first.
        CommandCase{"skipMediumLocked", Reach::onBreak, medium, cmd(Command::skip), refused,
                    "Skip unlocks in 1:12", "on_break"},
        CommandCase{"skipHard", Reach::onBreak, hard, cmd(Command::skip), refused,
                    "Skip is not allowed in hard mode", "on_break"},
        CommandCase{"skipWorking", Reach::working, easy, cmd(Command::skip), refused,
                    "Nothing to skip: no break is running", "working"},
        CommandCase{"stepAwayWorking", Reach::working, medium, away(10), done, "", "stepped_away"},
        CommandCase{"stepAwayPaused", Reach::paused, medium, away(480), done, "", "stepped_away"},
        CommandCase{"stepAwayIdle", Reach::idle, medium, away(10), refused,
                    "Nothing to step away from: the timer is not running", "not_started"},
        CommandCase{"stepAwayOnBreak", Reach::onBreak, hard, away(10), refused,
                    "Step away is not allowed during a break", "on_break"},
        CommandCase{"stepAwayZero", Reach::working, medium, away(0), invalid,
                    "Minutes must be a whole number from 1 to 480", "working"},
        CommandCase{"stepAwayTooLong", Reach::working, medium, away(481), invalid,
                    "Minutes must be a whole number from 1 to 480", "working"},
        CommandCase{"backSteppedAway", Reach::steppedAway, medium, cmd(Command::back), done, "",
                    "working"},
        CommandCase{"backWorking", Reach::working, medium, cmd(Command::back), refused,
                    "Nothing to end: you have not stepped away", "working"},
        CommandCase{"quitOnBreak", Reach::onBreak, easy, cmd(Command::quit), refused,
                    "Quit is not allowed during a break", "on_break"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandFixture, skipUnlocksInMediumOnceTheShareHasRun) {
    save({.breakMode = BreakMode::medium});
    reach(Reach::onBreak);
    // The share to run is 72 of the 120 seconds, so 71 ticks leave one second and the next tick
    // unlocks the skip.
    tickEngine(71);
    EXPECT_EQ(commands.run(cmd(Command::skip)).message, QStringLiteral("Skip unlocks in 0:01"));
    tickEngine(1);
    EXPECT_EQ(commands.run(cmd(Command::skip)).outcome, Outcome::done);
    // The engine itself is asked here, not the status, so the skip is seen to have really ended
    // the break.
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
}

TEST_F(CommandFixture, shellCommandsOpenTheirPageOrQuit) {
    reach(Reach::working);
    // The shell only records, so quit counts a call and the test goes on. Show opens the main
    // page, and quit opens no page at all.
    for (Command c : {Command::show, Command::stats, Command::settings, Command::quit})
        EXPECT_EQ(commands.run(cmd(c)).outcome, Outcome::done) << commandName(c).toStdString();
    EXPECT_EQ(opened, (QStringList{"/", "/stats", "/settings"}));
    EXPECT_EQ(quits, 1);
}

// The table checks the words of this refusal; here it is the effect that counts, that the shell
// was never asked to quit.
TEST_F(CommandFixture, refusedQuitDuringABreakDoesNotQuit) {
    reach(Reach::onBreak);
    commands.run(cmd(Command::quit));
    EXPECT_EQ(quits, 0);
}

TEST_F(CommandFixture, doNotDisturbSwitchesAndIsSaved) {
    struct Step {
        DndChange change;
        bool after;
    };
    // Each step starts from what the one before left, so the order matters. On and off are
    // repeated on purpose: asking for the setting it already has is done, not refused, and changes
    // nothing. The two toggles go from true to false and back.
    for (const Step step : {Step{DndChange::on, true}, Step{DndChange::on, true},
                            Step{DndChange::toggle, false}, Step{DndChange::toggle, true},
                            Step{DndChange::off, false}, Step{DndChange::off, false}}) {
        CommandRequest request{Command::dnd};
        request.dnd = step.change;
        EXPECT_EQ(commands.run(request).outcome, Outcome::done);
        // The events are drained before the result is read, and then both the reported status and
        // the stored settings are compared, so a switch that is shown but not saved would fail.
        drainEvents();
        EXPECT_EQ(commands.status().doNotDisturb, step.after);
        EXPECT_EQ(settings.load().doNotDisturb, step.after);
    }
}

TEST(CommandNames, everyCommandHasAWordThatNamesItBack) {
    // This works only while the commands are numbered without gaps and quit is the last one; a
    // command added after it would go unchecked.
    for (int n = 0; n <= int(Command::quit); ++n) {
        const auto command = Command(n);
        EXPECT_EQ(commandNamed(commandName(command)), command) << n;
    }
    EXPECT_EQ(commandNamed(u"break"), Command::takeBreak);
    // The words are matched with their case, and an unknown or empty word gives no command.
    EXPECT_EQ(commandNamed(u"Break"), std::nullopt);
    EXPECT_EQ(commandNamed(u""), std::nullopt);
}

// ---- the status in every state ----

struct StatusCase {
    // What the status must say in one state. Without a value in secondsLeft, the JSON must carry
    // null, not 0: a held break has 0 seconds left, while a paused timer has no such number.
    Reach from;
    const char* state;
    std::optional<std::int64_t> secondsLeft;
    const char* nextBreakAt; // empty for none
    const char* line;
};

class StatusTest : public CommandFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTest, saysWhatTheTimerDoes) {
    const StatusCase& c = GetParam();
    // The expected numbers follow from the ticks that reach makes. A warning is 61 ticks into 120
    // seconds, which leaves 59 at 09:01:01, so the break is still due at 09:02:00. Catching up
    // starts after 120 ticks at 09:02:00 and gives 30 seconds more, hence 09:02:30. A snooze is
    // taken without any tick, so its 300 seconds end at 09:05:00.
    reach(c.from);
    const KibuStatus status = commands.status();
    EXPECT_EQ(status.state, QLatin1String(c.state));
    EXPECT_EQ(status.secondsLeft, c.secondsLeft);
    // A status with no next break is compared as an empty string, so states such as held and
    // paused must leave the time out.
    EXPECT_EQ(status.nextBreakAt ? statusTime(*status.nextBreakAt) : QString(),
              QLatin1String(c.nextBreakAt));
    EXPECT_EQ(statusLine(status), QString::fromUtf8(c.line));
    // The same status is checked again in its JSON form. This object is const, and reading a
    // missing key from a const object is not allowed, so the members looked up here must be
    // present even when their value is null.
    const auto json = nlohmann::json::parse(statusJson(status).toStdString());
    EXPECT_EQ(json["state"], c.state);
    if (c.secondsLeft)
        EXPECT_EQ(json["seconds_left"], *c.secondsLeft);
    else
        EXPECT_TRUE(json["seconds_left"].is_null());
}

// The clock starts at 09:00:00 and moves with each tick.
INSTANTIATE_TEST_SUITE_P(
    Table, StatusTest,
    ::testing::Values(
        StatusCase{Reach::idle, "not_started", std::nullopt, "", "Not started"},
        StatusCase{Reach::working, "working", 120, "2025-03-07T09:02:00",
                   "Working · 2:00 until your break"},
        StatusCase{Reach::warning, "warning", 59, "2025-03-07T09:02:00", "Break in 0:59"},
        StatusCase{Reach::held, "warning", 0, "", "Break on hold"},
        StatusCase{Reach::onBreak, "on_break", 120, "", "On a break · 2:00 left"},
        StatusCase{Reach::breakComplete, "break_complete", std::nullopt, "", "Break complete"},
        StatusCase{Reach::snoozed, "snoozed", 300, "2025-03-07T09:05:00",
                   "Snoozed · 5:00 until your break"},
        StatusCase{Reach::catchUp, "catch_up", 30, "2025-03-07T09:02:30", "Break starts in 0:30"},
        StatusCase{Reach::steppedAway, "stepped_away", 600, "", "Stepped away until 09:10"},
        StatusCase{Reach::welcomeBack, "welcome_back", std::nullopt, "", "Welcome back"},
        StatusCase{Reach::paused, "paused", std::nullopt, "", "Paused"}));

TEST_F(CommandFixture, statusJsonHasExactlyTheMembersInOrder) {
    save({.breakMode = BreakMode::hard, .waterEnabled = true});
    reach(Reach::working);
    // Read once before the writes: what was read must not outlive them.
    EXPECT_EQ(commands.status().breaksToday, 0);
    // Each write is awaited, so it is finished before the status is read again. One focus minute,
    // one break that ran from 08:55 to 09:00 and 250 ml of water give the figures expected at the
    // end of the JSON.
    awaitSync(statsRepo.addFocusMinutes(clock.now()));
    awaitSync(statsRepo.recordBreak(BreakSession{clock.now() - 5min, clock.now()}));
    awaitSync(water.add(250));
    meeting.setDoNotDisturb(true);
    drainEvents();
    // The bytes are compared, not parsed values, so the order of the members and the absence of
    // spaces are part of the check. A new member in the status has to be added here in its place.
    EXPECT_EQ(statusJson(commands.status()),
              QByteArray(R"({"state":"working","seconds_left":120,)"
                         R"("next_break_at":"2025-03-07T09:02:00","break_mode":"hard",)"
                         R"("do_not_disturb":true,"in_call":false,"breaks_today":1,)"
                         R"("focus_minutes_today":1,"streak":1,"water_today_ml":250})"));
    // With water switched off, its figure becomes null, although the 250 ml were added earlier in
    // this test.
    save({.waterEnabled = false});
    EXPECT_TRUE(nlohmann::json::parse(statusJson(commands.status()).toStdString())["water_today_ml"]
                    .is_null());
}

TEST_F(CommandFixture, waybarJsonCarriesTextTooltipClassAndShare) {
    reach(Reach::working);
    tickEngine(30);
    const auto json = nlohmann::json::parse(waybarJson(commands.status()).toStdString());
    // Parsed values are compared here, so order and line breaks do not matter. After 30 of 120
    // seconds the percentage is the share already run, 25, while the text shows the time left,
    // 1:30.
    EXPECT_EQ(json,
              nlohmann::json::parse(R"({"text":"1:30","tooltip":"Working · 1:30 until your break",
                                               "class":"working","percentage":25})"));
    // This answer takes no status, since there is no service to ask, and has the state as its only
    // member.
    EXPECT_EQ(notRunningJson(), QByteArray(R"({"state":"not_running"})"));
}

// ---- what a follower is told ----

TEST(WorthTelling, passesChangesAndTheMinuteButNotEverySecond) {
    // Builds a running countdown whose short text and percentage change with the seconds, as in a
    // real status. Those two must not count as changes by themselves, or a follower would get a
    // line every second.
    auto counting = [](std::int64_t left) {
        KibuStatus s;
        s.state = QStringLiteral("working");
        s.secondsLeft = left;
        s.shortText = QString::number(left);
        s.percentage = int(left % 100);
        return s;
    };
    KibuStatus paused;
    paused.state = QStringLiteral("paused");
    KibuStatus pausedDnd = paused;
    pausedDnd.doNotDisturb = true;
    // With an interval of 0, a countdown is told when its whole minute changes: 1499 / 60 and 1440
    // / 60 are both 24, so nothing is said between them, while 1439 / 60 is 23. With an interval
    // of 5, the seconds since the last line decide: 1499 to 1495 is 4 and stays silent, 1494 makes
    // 5 and is told. A change of state or of do not disturb is told at once, and an equal status
    // is not.
    struct Case {
        KibuStatus last, next;
        int every;
        bool told;
    } cases[] = {
        {counting(1500), counting(1499), 0, true}, // 25:00 -> 24:59
        {counting(1499), counting(1441), 0, false},
        {counting(1441), counting(1440), 0, false},
        {counting(1440), counting(1439), 0, true},
        {counting(1499), counting(1495), 5, false},
        {counting(1499), counting(1494), 5, true},
        {counting(100), paused, 0, true},
        {paused, paused, 0, false},
        {paused, pausedDnd, 0, true},
    };
    // A status without seconds is shown as -1 in the failure text, so it cannot be mistaken for a
    // countdown at zero.
    for (const Case& c : cases)
        EXPECT_EQ(worthTelling(c.last, c.next, c.every), c.told)
            << c.last.state.toStdString() << c.last.secondsLeft.value_or(-1) << " -> "
            << c.next.state.toStdString() << c.next.secondsLeft.value_or(-1) << " every "
            << c.every;
}

} // namespace
} // namespace kibu::test
