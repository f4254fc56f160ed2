#pragma once

#include "platform/linux/proc_media_scanner.h"

#include <QString>

namespace kibu {

class MethodChannelRegistry;
class ServiceLocator;

// `pactl` from PATH, or empty when it is not installed.
QString defaultPactl();

// What the Linux host reads; the defaults are the real system's.
struct LinuxHostOptions {
    ProcScanConfig procScan;
    // PulseAudio/PipeWire's command-line client; empty: not asked.
    QString pactlPath = defaultPactl();
    QString chimeResource = QStringLiteral(":/assets/sounds/chime.wav");
};

// "kibu/idle": X11's screen-saver idle time in an X session, Mutter's IdleMonitor under
// Wayland, and no handler when neither is there. False when no handler was registered.
bool registerIdleHandler(MethodChannelRegistry& host);
// "kibu/meeting": camera and microphone use, scanned from /proc (and, for the microphone, asked
// of the sound server through pactl when given) on a worker thread.
void registerMeetingHandler(MethodChannelRegistry& host, ProcScanConfig config,
                            QString pactlPath = {});
// "kibu/system": the chime.
void registerSystemHandler(MethodChannelRegistry& host, QString chimeResource);

// Registers the Linux back-ends: the channel handlers on the registry's MethodChannelRegistry,
// the launch-at-login gateway and the desktop links. A back-end that cannot be set up is
// reported on one line and the others are still registered.
void registerLinuxPlatform(ServiceLocator& locator, LinuxHostOptions options = {});

} // namespace kibu
