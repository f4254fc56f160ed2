#pragma once

#include "core/stream.h"
#include "services/kibu_status.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <optional>

namespace kibu {

class CommandService;
struct CommandRequest;

// Kibu on the session bus: the name app.kibu.Kibu, the object /app/kibu/Kibu with the interface
// app.kibu.Kibu1. A method per command, each answered as the command line is (a refusal is an
// error reply with the reason); read-only properties with the status, and PropertiesChanged
// when it changes (for the seconds left, once a minute), so that nobody needs to poll.
// Where the status has no value, a number reads -1 and a time "".
class DBusCommands : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kibu.Kibu1")
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(qlonglong SecondsLeft READ secondsLeft)
    Q_PROPERTY(QString NextBreakAt READ nextBreakAt)
    Q_PROPERTY(QString BreakMode READ breakMode)
    Q_PROPERTY(bool DoNotDisturb READ doNotDisturb)
    Q_PROPERTY(bool InCall READ inCall)
    Q_PROPERTY(qlonglong BreaksToday READ breaksToday)
    Q_PROPERTY(qlonglong FocusMinutesToday READ focusMinutesToday)
    Q_PROPERTY(qlonglong Streak READ streak)
    Q_PROPERTY(qlonglong WaterTodayMl READ waterTodayMl)

public:
    static constexpr const char* kService = "app.kibu.Kibu";
    static constexpr const char* kPath = "/app/kibu/Kibu";
    static constexpr const char* kInterface = "app.kibu.Kibu1";

    DBusCommands(CommandService& commands, QDBusConnection bus);
    ~DBusCommands() override;

    // Exports the object and asks for the name without waiting for the answer; false when the
    // object could not be exported (no session bus).
    bool publish();

    QString state() const;
    qlonglong secondsLeft() const;
    QString nextBreakAt() const;
    QString breakMode() const;
    bool doNotDisturb() const;
    bool inCall() const;
    qlonglong breaksToday() const;
    qlonglong focusMinutesToday() const;
    qlonglong streak() const;
    qlonglong waterTodayMl() const;

    // The properties that differ between two statuses, by their bus names.
    static QVariantMap changedProperties(const KibuStatus& before, const KibuStatus& after);

public Q_SLOTS:
    // The status as the command line's JSON object.
    QString Status();
    void Start();
    void Pause();
    void Resume();
    void Stop();
    void Break();
    void Snooze();
    void Skip();
    void StepAway(uint minutes);
    void Back();
    // "on", "off" or "toggle".
    void SetDoNotDisturb(const QString& change);
    void Show();
    void Stats();
    void Settings();
    void Quit();

private:
    void run(const CommandRequest& request);
    void onStatus(const KibuStatus& next);

    CommandService& commands_;
    QDBusConnection bus_;
    Subscription changes_;
    std::optional<KibuStatus> told_;
    bool exported_ = false;
};

} // namespace kibu
