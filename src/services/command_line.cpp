/*
 * Turns the program's arguments into a CommandLine that says what to do, without printing or
 * sending anything itself. parseCommandLine() first decides whether the arguments concern it at
 * all, then lets Qt split options from words, checks the command and its argument, and last the
 * options of status. The first problem found ends the work with a usage result carrying its
 * message. commandLineHelp() feeds the same Options to a parser, so the option list in the help
 * matches what is accepted.
 */
#include "services/command_line.h"

#include "core/utils/step_away_input.h"

#include <QCommandLineParser>

namespace kibu {
namespace {

// The members serve twice: they are registered through addTo() and later passed to isSet() and
// value() to ask for the result.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("status: print one JSON object.")};
    QCommandLineOption follow{QStringLiteral("follow"),
                              QStringLiteral("status: print a JSON line now and on every change.")};
    QCommandLineOption every{QStringLiteral("every"),
                             QStringLiteral("status --follow: a line every SECONDS while counting "
                                            "(1 to 3600; else once a minute)."),
                             QStringLiteral("SECONDS")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("status: json or waybar (waybar's JSON)."),
                              QStringLiteral("FORMAT")};

    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({help, version, json, follow, every, format});
        // This only feeds the help text. Qt does not enforce positional arguments, so
        // parseCommandLine() counts the words itself.
        parser.addPositionalArgument(QStringLiteral("command"),
                                     QStringLiteral("What to ask the running Kibu (see below)."),
                                     QStringLiteral("[command]"));
    }
};

// Written by hand, so commands and ranges here must be kept in line with the checks below. It is
// converted with fromLatin1(), which rules out characters beyond Latin-1.
const char* const kCommandsHelp = R"(
Commands (Kibu must be running; without a command, kibu starts or shows it):
  status [--json | --format waybar] [--follow [--every SECONDS]]
                      Print the timer's state.
  start | stop        Start or stop the work timer.
  pause | resume      Pause or resume the work countdown.
  break               Take a break now.
  snooze | skip       Snooze or skip the break, where the break mode allows it.
  step-away MINUTES   Step away for 1 to 480 minutes.
  back                End a step-away early.
  dnd on|off|toggle   Switch Do Not Disturb.
  show | stats | settings
                      Open the timer, the stats or the settings.
  quit                Quit Kibu.

Exit codes: 0 done, 2 bad arguments, 3 Kibu is not running, 4 not allowed now.
)";

CommandLine usage(const QString& error) {
    CommandLine line;
    line.kind = CommandLine::Kind::usage;
    line.error = error;
    return line;
}

// Tells arguments meant for this parser from others, such as Qt's own. For "kibu -platform
// offscreen" the first word is an option and nothing matches, so the answer is false and no error
// is raised. An option added to Options has to be added here too, or it goes unnoticed when used
// alone.
bool asksForUs(const QStringList& arguments) {
    // A first word that is no option is meant as a command, known or not.
    if (arguments.size() > 1 && !arguments[1].startsWith(QLatin1Char('-')))
        return true;
    // Starts at 1 because entry 0 is the program. The prefix tests below also catch forms with a
    // value, such as "--every=5".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (commandNamed(arg) || arg == QLatin1String("-h") || arg == QLatin1String("--help") ||
            arg == QLatin1String("-v") || arg == QLatin1String("--version") ||
            arg.startsWith(QLatin1String("--json")) || arg.startsWith(QLatin1String("--follow")) ||
            arg.startsWith(QLatin1String("--every")) || arg.startsWith(QLatin1String("--format")))
            return true;
    }
    return false;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    if (!asksForUs(arguments))
        return {};
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    // parse() reports failure to the caller, whereas process() would print the error and exit the
    // program.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // Help and version win over any check of the words, so "kibu nonsense --help" shows the help.
    // An unknown option has already failed above.
    if (parser.isSet(options.help))
        return {CommandLine::Kind::help, {}, {}};
    if (parser.isSet(options.version))
        return {CommandLine::Kind::version, {}, {}};

    // Options are already taken out, so "--json status" and "status --json" give the same words.
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return usage(QStringLiteral("Missing command."));
    const std::optional<Command> command = commandNamed(words.first());
    if (!command)
        return usage(QStringLiteral("Unknown command: %1").arg(words.first()));
    CommandLine line;
    line.kind = CommandLine::Kind::request;
    line.request.command.command = *command;
    // Counts the command itself: "step-away 30" is two words, "pause" is one. With both checks
    // below passed the count is exact, which makes reading words[1] valid for the two commands
    // that take an argument.
    const qsizetype wanted = (*command == Command::stepAway || *command == Command::dnd) ? 2 : 1;
    if (words.size() < wanted)
        return usage(*command == Command::stepAway
                         ? QStringLiteral("step-away needs MINUTES.")
                         : QStringLiteral("dnd needs on, off or toggle."));
    if (words.size() > wanted)
        return usage(QStringLiteral("Too many arguments for %1.").arg(words.first()));

    if (*command == Command::stepAway) {
        const std::optional<int> minutes = parseStepAwayMinutes(words[1]);
        if (!minutes)
            return usage(QStringLiteral("MINUTES must be a whole number from 1 to 480."));
        line.request.command.minutes = *minutes;
    } else if (*command == Command::dnd) {
        const std::optional<DndChange> change = dndChangeNamed(words[1]);
        if (!change)
            return usage(QStringLiteral("dnd needs on, off or toggle."));
        line.request.command.dnd = *change;
    }

    const bool statusOptions = parser.isSet(options.json) || parser.isSet(options.follow) ||
                               parser.isSet(options.every) || parser.isSet(options.format);
    // Status options on another command are refused rather than ignored: "pause --json" is an
    // error. Past this block the command is status.
    if (*command != Command::status) {
        if (statusOptions)
            return usage(
                QStringLiteral("Only status takes --json, --follow, --every or --format."));
        return line;
    }
    WireRequest& request = line.request;
    // A follower reads JSON lines.
    if (parser.isSet(options.json) || parser.isSet(options.follow))
        request.format = StatusFormat::json;
    // Read after --json and --follow so that an explicit format wins: "--follow --format waybar"
    // ends up as waybar. With none of the three, the request keeps its default format.
    if (parser.isSet(options.format)) {
        const QString format = parser.value(options.format);
        if (format == QLatin1String("waybar"))
            request.format = StatusFormat::waybar;
        else if (format == QLatin1String("json"))
            request.format = StatusFormat::json;
        else
            return usage(QStringLiteral("Unknown format: %1 (json or waybar).").arg(format));
    }
    request.follow = parser.isSet(options.follow);
    if (parser.isSet(options.every)) {
        if (!request.follow)
            return usage(QStringLiteral("--every goes with --follow."));
        bool number = false;
        // Text that is no number leaves the flag false, and 0 or 3601 fails the range. Without
        // --every the request keeps its default interval.
        const int every = parser.value(options.every).toInt(&number);
        if (!number || every < 1 || every > 3600)
            return usage(QStringLiteral("--every needs 1 to 3600 seconds."));
        request.everySeconds = every;
    }
    return line;
}

QString commandLineHelp() {
    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kibu, a desk companion for work and breaks."));
    options.addTo(parser);
    // The parser names the program by the path it was started from; the help names the command.
    QString text = parser.helpText();
    // Replaces everything up to the first line break, which is the parser's usage line, and keeps
    // the break itself, so the description and option table follow unchanged.
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: kibu [options] [command]"));
    return text + QString::fromLatin1(kCommandsHelp);
}

} // namespace kibu
