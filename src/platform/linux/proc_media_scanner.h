#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace kibu {

// Where the scan looks; tests point it at a fake tree.
struct ProcScanConfig {
    QString procRoot = QStringLiteral("/proc");
    QString sysRoot = QStringLiteral("/sys");
    // Shell patterns of video capture device paths, matched against each open file's target.
    QStringList videoDevicePatterns{QStringLiteral("/dev/video*")};
    // Kibu's own process, whose devices do not count.
    pid_t selfPid = 0;
};

struct ProcMediaScan {
    bool camera = false;
    bool microphone = false;
    bool operator==(const ProcMediaScan&) const = default;
};

// Finds capture devices in use by other processes. The camera: some process holds a video
// device open (its /proc/<pid>/fd links) and has capture buffers of it, mapped from the device
// (/proc/<pid>/maps) or exported by the video buffer layer as dma-bufs (/proc/<pid>/fdinfo,
// "exp_name: videobuf2_..."), and the device is not powered down (runtime_status "suspended"
// under /sys/class/video4linux/<name>/device). A media server such as PipeWire keeps every camera
// open without capturing; only buffers mean frames are flowing. The microphone: an ALSA capture
// substream is running (/proc/asound/card*/pcm*c/sub*/status). When /sys lists no video device
// (no /sys/class/video4linux entry) the processes are not read at all. Blocking; safe to run on
// a worker thread.
ProcMediaScan scanProcForMedia(const ProcScanConfig& config);

} // namespace kibu
