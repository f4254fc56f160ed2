#pragma once

#include "services/command_wire.h"

#include <QString>
#include <QStringList>

namespace kibu {

// What the `kibu` executable was asked to do.
struct CommandLine {
    enum class Kind {
        // No command: start Kibu, or show the running one.
        launch,
        help,
        version,
        // A request for the running Kibu.
        request,
        // Bad arguments: print `error` and the usage.
        usage
    };
    Kind kind = Kind::launch;
    WireRequest request;
    QString error;
};

// Reads the arguments (the program's name first). Arguments that name no command and ask for no
// help are left to the toolkit (-platform, -style, …) and launch Kibu.
CommandLine parseCommandLine(const QStringList& arguments);

// The help text: options, commands and exit codes.
QString commandLineHelp();

} // namespace kibu
