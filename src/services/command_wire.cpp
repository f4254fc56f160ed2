/*
 * Turns requests and answers into single lines of JSON and back, and serves a request on the
 * receiving side. A request goes from encodeRequest() through serveRequest(), which decodes it,
 * runs it on the CommandService and sends the result with encodeAnswer(); decodeAnswer() reads
 * that at the other end. A line that fails decoding is answered with a reason and runs no command.
 * A followed status keeps sending lines through the subscription that serveRequest() returns.
 */
#include "services/command_wire.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace kibu {
namespace {

using Json = nlohmann::ordered_json;

// In seconds. The refusal text in decodeRequest() repeats this number, so the two must change
// together.
constexpr int kLongestEvery = 3600;

const char* formatName(StatusFormat format) {
    switch (format) {
    case StatusFormat::json:
        return "json";
    case StatusFormat::waybar:
        return "waybar";
    case StatusFormat::text:
        break;
    }
    return "text";
}

// Compares against formatName(), so the words are spelled in one place only. A new format must
// also join this list, or it can be written but not read back.
std::optional<StatusFormat> formatNamed(const std::string& name) {
    for (StatusFormat f : {StatusFormat::text, StatusFormat::json, StatusFormat::waybar})
        if (name == formatName(f))
            return f;
    return std::nullopt;
}

const char* dndName(DndChange change) {
    switch (change) {
    case DndChange::on:
        return "on";
    case DndChange::off:
        return "off";
    case DndChange::toggle:
        break;
    }
    return "toggle";
}

// An invalid command shares its exit code, 2, with a request that could not be decoded; a refusal
// gives 4.
int exitFor(CommandAnswer::Outcome outcome) {
    switch (outcome) {
    case CommandAnswer::Outcome::done:
        return exitDone;
    case CommandAnswer::Outcome::refused:
        return exitRefused;
    case CommandAnswer::Outcome::invalid:
        break;
    }
    return exitUsage;
}

} // namespace

// Writes only the fields that the command uses: stepping away for 30 minutes carries v, command
// and minutes, but no dnd or format. dump() escapes line breaks inside strings, so the newline
// added at the end is the only one and can mark the end of the message.
QByteArray encodeRequest(const WireRequest& request) {
    Json json;
    json["v"] = kWireVersion;
    json["command"] = commandName(request.command.command).toStdString();
    if (request.command.command == Command::stepAway)
        json["minutes"] = request.command.minutes;
    if (request.command.command == Command::dnd)
        json["dnd"] = dndName(request.command.dnd);
    if (request.command.command == Command::status) {
        json["format"] = formatName(request.format);
        json["follow"] = request.follow;
        json["every"] = request.everySeconds;
    }
    return QByteArray::fromStdString(json.dump()) + '\n';
}

std::variant<WireRequest, QString> decodeRequest(QByteArrayView line) {
    // Checked before parsing, so an oversized line costs no parsing work. 1024 bytes still pass,
    // 1025 do not.
    if (line.size() > kMaxRequestLine)
        return QStringLiteral("request too long");
    // Without exceptions, broken JSON yields a discarded value, which is not an object. The next
    // check therefore catches both broken text and valid JSON of another kind, such as a bare
    // number.
    const Json json = Json::parse(line.begin(), line.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object())
        return QStringLiteral("malformed request");
    const auto version = json.find("v");
    // The type is tested as well as the value, because 1.0 compares equal to 1 in this library and
    // would otherwise pass.
    if (version == json.end() || !version->is_number_integer() || *version != kWireVersion)
        return QStringLiteral("unsupported request version");
    const auto command = json.find("command");
    if (command == json.end() || !command->is_string())
        return QStringLiteral("malformed request");
    WireRequest request;
    const auto named = commandNamed(QString::fromStdString(command->get<std::string>()));
    if (!named)
        return QStringLiteral("unknown command");
    request.command.command = *named;
    if (*named == Command::stepAway) {
        const auto minutes = json.find("minutes");
        if (minutes == json.end() || !minutes->is_number_integer())
            return QStringLiteral("step-away needs minutes");
        // Kept in int range here; the service checks the step-away bounds.
        const auto value = minutes->get<std::int64_t>();
        // The range is tested before narrowing: 4294967326 would wrap to 30 in a 32-bit int and
        // look valid. Here it becomes 0, as do -5 and 100001, and run() then answers that the
        // minutes are invalid.
        request.command.minutes = value < 0 || value > 100000 ? 0 : int(value);
    }
    if (*named == Command::dnd) {
        const auto dnd = json.find("dnd");
        // A missing field, a value that is not text and an unknown word all end up as no change,
        // and so share one message.
        const auto change = dnd != json.end() && dnd->is_string()
                                ? dndChangeNamed(QString::fromStdString(dnd->get<std::string>()))
                                : std::nullopt;
        if (!change)
            return QStringLiteral("dnd needs on, off or toggle");
        request.command.dnd = *change;
    }
    if (*named == Command::status) {
        // The three status fields are optional, and an absent one keeps its default: text, no
        // following, 0 seconds. A field that is present but wrong refuses the whole request
        // instead of falling back.
        if (const auto format = json.find("format"); format != json.end()) {
            const auto known =
                format->is_string() ? formatNamed(format->get<std::string>()) : std::nullopt;
            if (!known)
                return QStringLiteral("unknown status format");
            request.format = *known;
        }
        if (const auto follow = json.find("follow"); follow != json.end()) {
            if (!follow->is_boolean())
                return QStringLiteral("malformed request");
            request.follow = follow->get<bool>();
        }
        if (const auto every = json.find("every"); every != json.end()) {
            // Both bounds are tested on the JSON number itself, so the conversion to int below
            // cannot lose anything. 0 and 3600 are allowed.
            if (!every->is_number_integer() || *every < 0 || *every > kLongestEvery)
                return QStringLiteral("every must be 0 to 3600 seconds");
            request.everySeconds = every->get<int>();
        }
    }
    return request;
}

// Empty texts are left out, and decodeAnswer() reads an absent text as empty, so an answer
// survives the round trip unchanged.
QByteArray encodeAnswer(const WireAnswer& answer) {
    Json json;
    json["v"] = kWireVersion;
    json["exit"] = answer.exitCode;
    if (!answer.output.isEmpty())
        json["output"] = answer.output.toStdString();
    if (!answer.error.isEmpty())
        json["error"] = answer.error.toStdString();
    return QByteArray::fromStdString(json.dump()) + '\n';
}

// Only a whole-number exit is required. An output or error that is not text is treated as absent.
std::optional<WireAnswer> decodeAnswer(QByteArrayView line) {
    const Json json = Json::parse(line.begin(), line.end(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto exit = json.find("exit");
    if (exit == json.end() || !exit->is_number_integer())
        return std::nullopt;
    WireAnswer answer;
    answer.exitCode = exit->get<int>();
    if (const auto output = json.find("output"); output != json.end() && output->is_string())
        answer.output = QString::fromStdString(output->get<std::string>());
    if (const auto error = json.find("error"); error != json.end() && error->is_string())
        answer.error = QString::fromStdString(error->get<std::string>());
    return answer;
}

// The JSON formats come back as text too: encodeAnswer() puts them into its output field as a
// string, not as a nested object.
QString renderStatus(const KibuStatus& status, StatusFormat format) {
    switch (format) {
    case StatusFormat::json:
        return QString::fromUtf8(statusJson(status));
    case StatusFormat::waybar:
        return QString::fromUtf8(waybarJson(status));
    case StatusFormat::text:
        break;
    }
    return statusLine(status);
}

Subscription serveRequest(CommandService& commands, QByteArrayView line,
                          std::function<bool(const QByteArray&)> send) {
    const auto decoded = decodeRequest(line);
    if (const auto* why = std::get_if<QString>(&decoded)) {
        send(encodeAnswer({exitUsage, {}, *why}));
        return {};
    }
    const WireRequest request = std::get<WireRequest>(decoded);
    const CommandAnswer answer = commands.run(request.command);
    if (answer.outcome != CommandAnswer::Outcome::done) {
        send(encodeAnswer({exitFor(answer.outcome), {}, answer.message}));
        return {};
    }
    if (request.command.command != Command::status) {
        send(encodeAnswer({}));
        return {};
    }
    const KibuStatus now = commands.status();
    // send() stands first in the condition, so the first answer goes out with or without follow.
    // Following begins only if the peer took that answer.
    if (!send(encodeAnswer({exitDone, renderStatus(now, request.format), {}})) || !request.follow)
        return {};
    // Shared pointers let the callback change these values although its captures are const, and
    // copies of the callback would still share one state. Starting from the status just sent, the
    // first change is measured against what the peer has seen.
    auto last = std::make_shared<KibuStatus>(now);
    auto sink = std::make_shared<std::function<bool(const QByteArray&)>>(std::move(send));
    auto alive = std::make_shared<bool>(true);
    return commands.changes().listen([last, sink, alive, format = request.format,
                                      every = request.everySeconds](const KibuStatus& next) {
        // The comparison is with the last status sent, not the last one heard: skipped ticks leave
        // last alone, so small steps add up until a line is due. After a failed send the callback
        // stays silent, but the subscription itself lasts until its owner drops it.
        if (!*alive || !worthTelling(*last, next, every))
            return;
        *last = next;
        // A follower that stopped reading hears nothing more.
        *alive = (*sink)(encodeAnswer({exitDone, renderStatus(next, format), {}}));
    });
}

} // namespace kibu
