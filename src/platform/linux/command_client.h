#pragma once

#include "services/command_line.h"

#include <QString>

namespace kibu {

// Carries out a command line that is not a launch: prints the help, the version or the usage,
// or asks the running Kibu and prints its answer. Returns the exit code.
int runCommandLine(const CommandLine& line);

} // namespace kibu
