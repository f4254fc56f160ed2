/*
 * Turns a parsed command line into output and an exit code. Help, version and usage are answered
 * on the spot; a request is encoded, sent to the running instance through SingleInstance, and each
 * answer that comes back is decoded and printed. A request's output goes to stdout and its errors
 * to stderr, so a status bar that parses stdout does not meet the messages.
 */
#include "platform/linux/command_client.h"

#include "platform/linux/single_instance.h"
#include "services/kibu_status.h"

#include <QCoreApplication>
#include <cstdio>

namespace kibu {
namespace {

void print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    std::fputc('\n', to);
    // A status bar reads a follower's lines as they come.
    std::fflush(to);
}

// What a status bar shows while no Kibu runs.
void printNotRunning(const WireRequest& request) {
    // Other commands leave stdout empty, and so does a status in any format but the two below:
    // their only sign is the caller's line on stderr and the exit code.
    if (request.command.command != Command::status)
        return;
    if (request.format == StatusFormat::json)
        print(stdout, QString::fromUtf8(notRunningJson()));
    else if (request.format == StatusFormat::waybar)
        print(stdout, QStringLiteral(R"({"text":"","tooltip":"Kibu is not running",)"
                                     R"("class":"not_running","percentage":0})"));
}

} // namespace

int runCommandLine(const CommandLine& line) {
    switch (line.kind) {
    case CommandLine::Kind::launch:
        break;
    case CommandLine::Kind::help:
        print(stdout, commandLineHelp());
        return exitDone;
    case CommandLine::Kind::version:
        print(stdout, QStringLiteral("kibu %1").arg(QCoreApplication::applicationVersion()));
        return exitDone;
    case CommandLine::Kind::usage:
        print(stderr, QStringLiteral("kibu: %1\n").arg(line.error) + commandLineHelp());
        return exitUsage;
    case CommandLine::Kind::request:
        break;
    }
    // Written by the callback for each answer, so after request() returns it holds the code of the
    // last one.
    int code = exitDone;
    const SingleInstance::Reply reply = SingleInstance::request(
        SingleInstance::defaultDir(), encodeRequest(line.request), line.request.follow,
        [&code](const QByteArray& text) {
            const std::optional<WireAnswer> answer = decodeAnswer(text);
            if (!answer) {
                code = exitNotRunning;
                print(stderr, QStringLiteral("Kibu gave an answer that could not be read"));
                return false;
            }
            if (!answer->output.isEmpty())
                print(stdout, answer->output);
            if (!answer->error.isEmpty())
                print(stderr, answer->error);
            code = answer->exitCode;
            return code == exitDone;
        });
    switch (reply) {
    case SingleInstance::Reply::answered:
        // A follower whose Kibu went away says so, as a status bar should show.
        if (line.request.follow && code == exitDone) {
            // A failed answer keeps its own code below; here no answer failed and the following
            // still ended.
            printNotRunning(line.request);
            print(stderr, QStringLiteral("Kibu is not running"));
            return exitNotRunning;
        }
        return code;
    case SingleInstance::Reply::notRunning:
        printNotRunning(line.request);
        print(stderr, QStringLiteral("Kibu is not running"));
        return exitNotRunning;
    case SingleInstance::Reply::noAnswer:
        break;
    }
    // A silent instance gets the same exit code as an absent one; only the message on stderr tells
    // them apart.
    printNotRunning(line.request);
    print(stderr, QStringLiteral("Kibu is running but does not answer"));
    return exitNotRunning;
}

} // namespace kibu
