/*
 * Puts the command service on the session bus as one object. Calls come in through the slots:
 * those for commands build a CommandRequest and pass it to run(), where a refusal becomes an error
 * reply, while property reads ask the service for its status afresh. In the other direction
 * publish() subscribes to status changes, and onStatus() sends the differences from the last
 * announced status, held in told_. Nothing is reachable from the bus until publish() has exported
 * the object.
 */
#include "platform/linux/dbus_commands.h"

#include "core/log.h"
#include "services/command_service.h"

#include <QDBusMessage>

namespace kibu {
namespace {

// Asks the bus to let go of nothing: a second Kibu never takes the name from the first.
constexpr uint kDoNotQueue = 4;

// The bus has no null, so an absent value travels as -1; a present 0 stays 0 and remains distinct
// from it.
qlonglong orMinusOne(const std::optional<std::int64_t>& value) {
    return value ? *value : -1;
}

} // namespace

DBusCommands::DBusCommands(CommandService& commands, QDBusConnection bus)
    : commands_(commands)
    , bus_(std::move(bus)) {}

DBusCommands::~DBusCommands() {
    if (exported_)
        bus_.unregisterObject(QString::fromLatin1(kPath));
}

bool DBusCommands::publish() {
    if (!bus_.isConnected())
        return false;
    // The object goes up before the name is asked for, so a caller who finds the name also finds
    // the object.
    exported_ =
        bus_.registerObject(QString::fromLatin1(kPath), QString::fromLatin1(kInterface), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    if (!exported_)
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << QString::fromLatin1(kService) << kDoNotQueue;
    // The answer is not waited for: the object answers on the unique name meanwhile.
    bus_.call(request, QDBus::NoBlock);
    // The baseline is taken before listening: without it, onStatus() would have nothing to compare
    // the first change with and would announce nothing for it.
    told_ = commands_.status();
    changes_ = commands_.changes().listen([this](const KibuStatus& next) { onStatus(next); });
    return true;
}

void DBusCommands::onStatus(const KibuStatus& next) {
    // told_ stays as it is when a change is held back, so small changes add up against the last
    // announced status instead of being lost one by one.
    if (told_ && !worthTelling(*told_, next, 0))
        return;
    const QVariantMap changed = told_ ? changedProperties(*told_, next) : QVariantMap();
    told_ = next;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The last argument, the names of properties changed without their value, is empty because
    // each new value is sent along.
    signal << QString::fromLatin1(kInterface) << changed << QStringList();
    bus_.send(signal);
}

// Compares the values in the form the property getters return, so a signal and a read agree:
// secondsLeft going from 60 to none yields SecondsLeft = -1. The names have to match the
// Q_PROPERTY names in the header, and the qlonglong casts keep the bus type equal to the declared
// one.
QVariantMap DBusCommands::changedProperties(const KibuStatus& a, const KibuStatus& b) {
    QVariantMap changed;
    auto note = [&changed](const char* name, const QVariant& before, const QVariant& after) {
        if (before != after)
            changed.insert(QString::fromLatin1(name), after);
    };
    auto time = [](const KibuStatus& s) {
        return s.nextBreakAt ? statusTime(*s.nextBreakAt) : QString();
    };
    note("State", a.state, b.state);
    note("SecondsLeft", orMinusOne(a.secondsLeft), orMinusOne(b.secondsLeft));
    note("NextBreakAt", time(a), time(b));
    note("BreakMode", toName(a.breakMode), toName(b.breakMode));
    note("DoNotDisturb", a.doNotDisturb, b.doNotDisturb);
    note("InCall", a.inCall, b.inCall);
    note("BreaksToday", qlonglong(a.breaksToday), qlonglong(b.breaksToday));
    note("FocusMinutesToday", qlonglong(a.focusMinutesToday), qlonglong(b.focusMinutesToday));
    note("Streak", qlonglong(a.streak), qlonglong(b.streak));
    note("WaterTodayMl", orMinusOne(a.waterTodayMl), orMinusOne(b.waterTodayMl));
    return changed;
}

QString DBusCommands::state() const {
    return commands_.status().state;
}
qlonglong DBusCommands::secondsLeft() const {
    return orMinusOne(commands_.status().secondsLeft);
}
QString DBusCommands::nextBreakAt() const {
    const auto at = commands_.status().nextBreakAt;
    return at ? statusTime(*at) : QString();
}
QString DBusCommands::breakMode() const {
    return toName(commands_.status().breakMode);
}
bool DBusCommands::doNotDisturb() const {
    return commands_.status().doNotDisturb;
}
bool DBusCommands::inCall() const {
    return commands_.status().inCall;
}
qlonglong DBusCommands::breaksToday() const {
    return commands_.status().breaksToday;
}
qlonglong DBusCommands::focusMinutesToday() const {
    return commands_.status().focusMinutesToday;
}
qlonglong DBusCommands::streak() const {
    return commands_.status().streak;
}
qlonglong DBusCommands::waterTodayMl() const {
    return orMinusOne(commands_.status().waterTodayMl);
}

void DBusCommands::run(const CommandRequest& request) {
    const CommandAnswer answer = commands_.run(request);
    // An error reply needs a D-Bus call to answer; when a slot is called directly from C++, the
    // refusal is dropped.
    if (answer.outcome == CommandAnswer::Outcome::done || !calledFromDBus())
        return;
    sendErrorReply(answer.outcome == CommandAnswer::Outcome::invalid
                       ? QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")
                       : QStringLiteral("app.kibu.Kibu1.Error.NotAllowed"),
                   answer.message);
}

QString DBusCommands::Status() {
    return QString::fromUtf8(statusJson(commands_.status()));
}
void DBusCommands::Start() {
    run({Command::start});
}
void DBusCommands::Pause() {
    run({Command::pause});
}
void DBusCommands::Resume() {
    run({Command::resume});
}
void DBusCommands::Stop() {
    run({Command::stop});
}
void DBusCommands::Break() {
    run({Command::takeBreak});
}
void DBusCommands::Snooze() {
    run({Command::snooze});
}
void DBusCommands::Skip() {
    run({Command::skip});
}
// A uint reaches past int: 4294967295 cast to int would be -1. Anything over 100000 is passed on
// as 0 instead.
void DBusCommands::StepAway(uint minutes) {
    // Far past the bound is still refused, not wrapped round.
    run({Command::stepAway, minutes > 100000 ? 0 : int(minutes)});
}
void DBusCommands::Back() {
    run({Command::back});
}
void DBusCommands::SetDoNotDisturb(const QString& change) {
    // An unknown word is refused here and never reaches the service, as only a DndChange can be
    // put in the request.
    const std::optional<DndChange> named = dndChangeNamed(change);
    if (!named) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("on, off or toggle"));
        return;
    }
    CommandRequest request{Command::dnd};
    request.dnd = *named;
    run(request);
}
void DBusCommands::Show() {
    run({Command::show});
}
void DBusCommands::Stats() {
    run({Command::stats});
}
void DBusCommands::Settings() {
    run({Command::settings});
}
void DBusCommands::Quit() {
    run({Command::quit});
}

} // namespace kibu
