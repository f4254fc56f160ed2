/*
 * Follows a command from the words typed after kibu to the answer line that comes back. The parser
 * tests turn arguments into a WireRequest, the wire tests turn requests and answers into one line
 * of JSON and back, and ServeTest hands such lines to serveRequest over the real command service
 * and collects what it sends. A following status request lives as long as the Subscription it
 * returned and as long as its lines are accepted. The tests drain the event queue after engine
 * calls before they count lines.
 */
#include "command_fixture.h"
#include "services/command_line.h"
#include "services/command_wire.h"

namespace kibu::test {
namespace {

using Kind = CommandLine::Kind;

// The request is compared only when kind is request; the other rows leave it empty.
struct ParseCase {
    QStringList args;
    Kind kind;
    WireRequest request;
};

// Whole requests are compared, so these defaults must equal what the parser leaves in the fields a
// command does not use.
WireRequest req(Command c, int minutes = 0, DndChange dnd = DndChange::toggle) {
    WireRequest r;
    r.command = {c, minutes, dnd};
    return r;
}

// An every of 0 means that no interval was asked for.
WireRequest statusAs(StatusFormat format, bool follow = false, int every = 0) {
    WireRequest r;
    r.format = format;
    r.follow = follow;
    r.everySeconds = every;
    return r;
}

TEST(CommandLineParser, readsEveryCommandAndRefusesBadArguments) {
    // Some rules show only in the rows. Plain status answers as text, but with --follow and no
    // format it answers as JSON. The minutes for step-away include both ends, so 1 and 480 pass
    // while 0 and 481 are usage errors. An interval needs --follow and must be at least 1.
    const ParseCase cases[] = {
        {{}, Kind::launch, {}},
        // The toolkit's own options launch Kibu as before.
        {{"-platform", "offscreen"}, Kind::launch, {}},
        {{"--help"}, Kind::help, {}},
        {{"-h"}, Kind::help, {}},
        {{"--version"}, Kind::version, {}},
        {{"status"}, Kind::request, statusAs(StatusFormat::text)},
        {{"status", "--json"}, Kind::request, statusAs(StatusFormat::json)},
        {{"status", "--format", "waybar"}, Kind::request, statusAs(StatusFormat::waybar)},
        {{"status", "--follow"}, Kind::request, statusAs(StatusFormat::json, true)},
        {{"status", "--follow", "--every", "5"},
         Kind::request,
         statusAs(StatusFormat::json, true, 5)},
        {{"status", "--follow", "--format=waybar"},
         Kind::request,
         statusAs(StatusFormat::waybar, true)},
        {{"start"}, Kind::request, req(Command::start)},
        {{"pause"}, Kind::request, req(Command::pause)},
        {{"resume"}, Kind::request, req(Command::resume)},
        {{"stop"}, Kind::request, req(Command::stop)},
        {{"break"}, Kind::request, req(Command::takeBreak)},
        {{"snooze"}, Kind::request, req(Command::snooze)},
        {{"skip"}, Kind::request, req(Command::skip)},
        {{"step-away", "1"}, Kind::request, req(Command::stepAway, 1)},
        {{"step-away", "480"}, Kind::request, req(Command::stepAway, 480)},
        {{"back"}, Kind::request, req(Command::back)},
        {{"dnd", "on"}, Kind::request, req(Command::dnd, 0, DndChange::on)},
        {{"dnd", "off"}, Kind::request, req(Command::dnd, 0, DndChange::off)},
        {{"dnd", "toggle"}, Kind::request, req(Command::dnd, 0, DndChange::toggle)},
        {{"show"}, Kind::request, req(Command::show)},
        {{"stats"}, Kind::request, req(Command::stats)},
        {{"settings"}, Kind::request, req(Command::settings)},
        {{"quit"}, Kind::request, req(Command::quit)},
        // Bad arguments.
        {{"step-away", "0"}, Kind::usage, {}},
        {{"step-away", "481"}, Kind::usage, {}},
        {{"step-away", "ten"}, Kind::usage, {}},
        {{"step-away", "-5"}, Kind::usage, {}},
        {{"step-away", "1.5"}, Kind::usage, {}},
        {{"step-away"}, Kind::usage, {}},
        {{"step-away", "10", "20"}, Kind::usage, {}},
        {{"start", "now"}, Kind::usage, {}},
        {{"dnd"}, Kind::usage, {}},
        {{"dnd", "maybe"}, Kind::usage, {}},
        {{"sleep"}, Kind::usage, {}},
        {{"start", "--json"}, Kind::usage, {}},
        {{"status", "--every", "5"}, Kind::usage, {}},
        {{"status", "--follow", "--every", "0"}, Kind::usage, {}},
        {{"status", "--follow", "--every", "x"}, Kind::usage, {}},
        {{"status", "--format", "xml"}, Kind::usage, {}},
        {{"status", "--bogus"}, Kind::usage, {}},
    };
    for (const ParseCase& c : cases) {
        // The program's name goes first, as in argv, so a row lists only what follows it.
        const CommandLine line = parseCommandLine(QStringList{"kibu"} + c.args);
        const std::string shown = c.args.join(' ').toStdString();
        EXPECT_EQ(line.kind, c.kind) << shown << ": " << line.error.toStdString();
        if (c.kind == Kind::request) {
            EXPECT_EQ(line.request, c.request) << shown;
        }
        // An error text must be there for a usage error and for no other kind, launch and help
        // included.
        EXPECT_EQ(line.error.isEmpty(), c.kind != Kind::usage) << shown;
    }
}

TEST(CommandLineParser, helpListsEveryCommandAndTheExitCodes) {
    const QString help = commandLineHelp();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: kibu [options] [command]\n")));
    // The loop counts from 0 to quit, so it covers every command only while the enumerators are
    // consecutive and quit is the last. A command added after quit would not be checked here.
    for (int n = 0; n <= int(Command::quit); ++n)
        EXPECT_TRUE(help.contains(commandName(Command(n)))) << n;
    EXPECT_TRUE(help.contains(QStringLiteral("3 Kibu is not running")));
}

// ---- the request line ----

TEST(CommandWire, everyRequestTheCommandLineSendsReadsBackTheSame) {
    std::vector<WireRequest> requests;
    // Step away gets 45 minutes and do not disturb gets off, not the defaults: a field lost on the
    // way would otherwise come back with its default and look right.
    for (int n = 0; n <= int(Command::quit); ++n)
        requests.push_back(req(Command(n), Command(n) == Command::stepAway ? 45 : 0,
                               Command(n) == Command::dnd ? DndChange::off : DndChange::toggle));
    requests.push_back(statusAs(StatusFormat::waybar, true, 30));
    for (const WireRequest& r : requests) {
        const QByteArray line = encodeRequest(r);
        ASSERT_TRUE(line.endsWith('\n'));
        // The newline only marks the end of a line in the stream, so it is cut off before
        // decoding.
        const auto back = decodeRequest(line.chopped(1));
        ASSERT_TRUE(std::holds_alternative<WireRequest>(back)) << line.toStdString();
        EXPECT_EQ(std::get<WireRequest>(back), r) << line.toStdString();
    }
}

TEST(CommandWire, refusesMalformedRequests) {
    // This is well-formed JSON, but its padding alone has kMaxRequestLine bytes, so the whole line
    // is over the limit.
    const QByteArray tooLong =
        R"({"v":1,"command":"status","pad":")" + QByteArray(kMaxRequestLine, 'x') + R"("})";
    // Among these, the version must be present, a number and equal to 1, and a value of the wrong
    // type is refused, not converted. The row with a zero byte states its length of 26, because
    // without it the array would end at that byte and the row would test a cut-off line instead.
    const QByteArray cases[] = {
        "",
        "show",
        "{",
        "[1,2]",
        "\"status\"",
        R"({"command":"start"})",
        R"({"v":2,"command":"start"})",
        R"({"v":"1","command":"start"})",
        R"({"v":1})",
        R"({"v":1,"command":7})",
        R"({"v":1,"command":"rm -rf"})",
        R"({"v":1,"command":"step-away"})",
        R"({"v":1,"command":"step-away","minutes":"10"})",
        R"({"v":1,"command":"dnd","dnd":"maybe"})",
        R"({"v":1,"command":"dnd"})",
        R"({"v":1,"command":"status","format":"xml"})",
        R"({"v":1,"command":"status","follow":"yes"})",
        R"({"v":1,"command":"status","every":-1})",
        R"({"v":1,"command":"status","every":99999})",
        QByteArray("{\"v\":1,\"command\":\"st\0tus\"}", 26),
        tooLong,
    };
    // decodeRequest returns either a request or a string, and the string means refusal.
    for (const QByteArray& line : cases)
        EXPECT_TRUE(std::holds_alternative<QString>(decodeRequest(line))) << line.toStdString();
}

TEST(CommandWire, answersReadBack) {
    for (const WireAnswer& a :
         {WireAnswer{}, WireAnswer{4, {}, "Snooze is not allowed in hard mode"},
          WireAnswer{0, R"({"state":"paused"})", {}}}) {
        const QByteArray line = encodeAnswer(a);
        // Exactly one newline, the final one: a second inside the answer would split it in two for
        // the reader.
        EXPECT_EQ(line.count('\n'), 1);
        EXPECT_EQ(decodeAnswer(line.chopped(1)), a);
    }
    EXPECT_EQ(decodeAnswer("shown"), std::nullopt);
    // An object that carries output alone is not accepted as an answer.
    EXPECT_EQ(decodeAnswer(R"({"output":"x"})"), std::nullopt);
}

// ---- serving a request ----

class ServeTest : public CommandFixture {
protected:
    // The caller must keep the returned Subscription to go on following; a single command is
    // answered before this returns, so its result can be dropped. The callback records the line
    // first and then reports whether it was accepted, so a refused line is counted in sent too.
    Subscription serve(const QByteArray& line) {
        return serveRequest(commands, line, [this](const QByteArray& answer) {
            sent.push_back(answer);
            return accepting;
        });
    }
    // A missing or unreadable answer becomes exit code -1, so the comparison in the test fails
    // without reading past the end of sent. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    WireAnswer answer(std::size_t n) const {
        EXPECT_LT(n, sent.size());
        return n < sent.size() ? decodeAnswer(sent[n].chopped(1)).value_or(WireAnswer{-1})
                               : WireAnswer{-1};
    }

    std::vector<QByteArray> sent;
    bool accepting = true;
};

TEST_F(ServeTest, answersWithTheExitCodeAndTheReason) {
    // Hard mode is what makes the snooze below a refusal; start and break are still allowed in it.
    save({.breakMode = BreakMode::hard});
    serve(encodeRequest(req(Command::start)));
    serve(encodeRequest(req(Command::takeBreak)));
    serve(encodeRequest(req(Command::snooze)));
    serve("{broken");
    serve(encodeRequest(statusAs(StatusFormat::text)));
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(answer(0), (WireAnswer{exitDone, {}, {}}));
    EXPECT_EQ(answer(1), (WireAnswer{exitDone, {}, {}}));
    EXPECT_EQ(answer(2), (WireAnswer{exitRefused, {}, "Snooze is not allowed in hard mode"}));
    EXPECT_EQ(answer(3).exitCode, exitUsage);
    // No tick has passed since the break began, so all of its two minutes are left.
    EXPECT_EQ(answer(4), (WireAnswer{exitDone, QStringLiteral("On a break · 2:00 left"), {}}));
}

TEST_F(ServeTest, aFollowerHearsChangesAndTheMinuteOnly) {
    // The first line comes at once, before anything changes, so a follower need not ask for the
    // present status separately.
    const Subscription follow = serve(encodeRequest(statusAs(StatusFormat::json, true)));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(answer(0).output.contains(QStringLiteral("\"not_started\"")));
    engine.start();
    drainEvents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(answer(1).output.contains(QStringLiteral("\"seconds_left\":120")));
    tickEngine(1);  // 1:59: a new minute
    tickEngine(58); // 1:01
    // From 1:59 down to 1:01 the whole minute stays 1, so 58 ticks add no line to the three
    // already sent.
    EXPECT_EQ(sent.size(), 3u);
    tickEngine(1); // 1:00
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_TRUE(answer(3).output.contains(QStringLiteral("\"seconds_left\":60")));
    engine.pause();
    drainEvents();
    EXPECT_EQ(sent.size(), 5u);
    EXPECT_TRUE(answer(4).output.contains(QStringLiteral("\"paused\"")));
}

TEST_F(ServeTest, aFollowerThatStopsReadingOrGoesAwayHearsNoMore) {
    { const Subscription gone = serve(encodeRequest(statusAs(StatusFormat::json, true))); }
    engine.start();
    drainEvents();
    // The subscription ended with its block, so the start is not reported and only the first line
    // remains.
    EXPECT_EQ(sent.size(), 1u);

    const Subscription stuck = serve(encodeRequest(statusAs(StatusFormat::json, true, 1)));
    accepting = false;
    tickEngine(3);
    // With an interval of 1 each tick is due a line. The first tick's line is refused, and the two
    // ticks after it send nothing.
    EXPECT_EQ(sent.size(), 3u); // its first line and the one that failed
}

TEST_F(ServeTest, everyAsksForALineThatOften) {
    engine.start();
    const Subscription follow = serve(encodeRequest(statusAs(StatusFormat::waybar, true, 10)));
    tickEngine(25);
    // The lines come at 2:00, 1:50 and 1:40. The 25 ticks end at 1:35, before the next one is due
    // at 1:30.
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_TRUE(answer(2).output.contains(QStringLiteral("\"text\":\"1:40\"")));
}

} // namespace
} // namespace kibu::test
