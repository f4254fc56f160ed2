/*
 * Builds throwaway process, sysfs and sound trees out of symlinks and text files, then checks what
 * the media scan concludes from them, so no camera or microphone is needed. A test adds one piece
 * of evidence at a time to the same tree and scans again, so the order of its steps matters. Later
 * tests send the same trees through a registered method channel handler and read the reply map.
 * The last ones swap the sound server's command-line tool for a shell script that prints prepared
 * tables.
 */
#include "platform/linux/linux_host.h"
#include "platform/linux/proc_media_scanner.h"
#include "platform/linux/pulse_capture.h"
#include "platform/method_channel.h"
#include "core/await_sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace kibu {
namespace {

// A small /proc and /sys: processes with fd links, memory maps and fd details; ALSA capture
// substreams; the power state of video devices.
class FakeProc {
public:
    // EXPECT, because gtest's ASSERT macros return from the function and so cannot be used in a
    // constructor.
    FakeProc() { EXPECT_TRUE(dir_.isValid() && sys_.isValid()); }
    QString root() const { return dir_.path(); }

    // A process that captures with mmap holds the device open and maps its buffers.
    void captureWithMmap(int pid, int fd, const QString& device) {
        openFile(pid, fd, device);
        append(QStringLiteral("%1/maps").arg(pid),
               "7f0000000000-7f0000096000 rw-s 00000000 00:06 389                        " +
                   device.toUtf8() + "\n");
    }
    // An ordinary private, read-only mapping, unlike the shared writable one that captureWithMmap
    // writes. It gives a process a maps file that shows no capture.
    void mapFile(int pid, const QByteArray& path) {
        append(QStringLiteral("%1/maps").arg(pid),
               "55d000000000-55d000001000 r--p 00000000 fd:01 1234                       " + path +
                   "\n");
    }
    // A dma-buf descriptor with its exporter's name, as /proc/<pid>/fdinfo shows it.
    void holdDmabuf(int pid, int fd, const QByteArray& exporter) {
        openFile(pid, fd, QStringLiteral("/dmabuf:"));
        // Only the exp_name line differs between calls; it is what sets a graphics buffer (i915)
        // apart from a camera buffer (videobuf2_vmalloc).
        append(QStringLiteral("%1/fdinfo/%2").arg(pid).arg(fd),
               "pos:\t0\nflags:\t02000002\nmnt_id:\t15\nino:\t2048\nsize:\t614400\ncount:\t2\n"
               "exp_name:\t" + exporter + "\nname:\t\n");
    }
    // The runtime power state of a video device's interface ("active", "suspended").
    void devicePower(const QString& name, const QByteArray& state) {
        // Creating this path also creates class/video4linux and the device's entry in it, so from
        // the first call on sysfs lists the device.
        const QString path = sys_.filePath(QStringLiteral("class/video4linux/%1/device/power").arg(name));
        QDir().mkpath(path);
        // Opening for writing truncates, so a second call for the same device replaces its state,
        // as the step from "active" to "suspended" needs.
        QFile file(path + QStringLiteral("/runtime_status"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(state + "\n");
    }

    void sysDir(const QString& relative) { ASSERT_TRUE(QDir().mkpath(sys_.filePath(relative))); }

    // The link may dangle: its target is only text to read back, so the device need not exist on
    // the test machine. Linking fails if the name is taken, so each fd number can be used once per
    // process.
    void openFile(int pid, int fd, const QString& target) {
        const QString fdDir = dir_.filePath(QStringLiteral("%1/fd").arg(pid));
        QDir().mkpath(fdDir);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(QFile::link(target, fdDir + QStringLiteral("/%1").arg(fd)));
    }
    void captureStatus(const QString& sub, const QByteArray& status) {
        // The path below asound carries meaning: pcm0c is a capture stream and pcm0p a playback
        // stream of the same card.
        const QString path = dir_.filePath(QStringLiteral("asound/") + sub);
        QDir().mkpath(path);
        QFile file(path + QStringLiteral("/status"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(status);
    }
    // Process 100 counts as Kibu itself unless a test says otherwise, so tests use other numbers
    // for foreign processes. The config holds only paths, and the directories vanish with this
    // object, so it must outlive every scan. The device patterns keep their defaults.
    ProcScanConfig config(pid_t self = 100) const {
        ProcScanConfig c;
        c.procRoot = root();
        c.sysRoot = sys_.path();
        c.selfPid = self;
        return c;
    }

private:
    void append(const QString& relative, const QByteArray& text) {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Appending keeps earlier lines, so one process can collect several mappings. The parent
        // directory is made first, so a maps file can be written before any fd is opened.
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(text);
    }
    QTemporaryDir dir_;
    QTemporaryDir sys_;
};

TEST(ProcMediaScannerTest, FindsAnotherProcessCapturingFromACameraAndIgnoresKibuItself) {
    FakeProc proc;
    proc.captureWithMmap(100, 7, QStringLiteral("/dev/video0")); // Kibu's own
    proc.openFile(150, 1, QStringLiteral("/dev/null"));
    proc.openFile(150, 2, QStringLiteral("socket:[12345]"));
    proc.openFile(150, 3, QStringLiteral("/dev/videoabc/not-a-device"));
    EXPECT_EQ(scanProcForMedia(proc.config()), ProcMediaScan{});

    // The same evidence that was ignored for process 100 counts for process 230; only the owner
    // differs.
    proc.captureWithMmap(230, 9, QStringLiteral("/dev/video2"));
    EXPECT_EQ(scanProcForMedia(proc.config()), (ProcMediaScan{true, false}));
}

// A media server (PipeWire, WirePlumber) keeps every camera open to watch it, without
// capturing: that must not hold every break.
TEST(ProcMediaScannerTest, ACameraHeldOpenWithoutCapturingIsNotInUse) {
    FakeProc proc;
    proc.openFile(300, 40, QStringLiteral("/dev/video0"));
    proc.openFile(300, 41, QStringLiteral("/dev/video1"));
    // Process 300 now has open devices and a readable maps file, but no line in it names a camera.
    proc.mapFile(300, "/usr/lib/x86_64-linux-gnu/libpipewire-0.3.so.0.368.0");
    proc.holdDmabuf(300, 42, "i915"); // a graphics buffer, not a camera's
    EXPECT_FALSE(scanProcForMedia(proc.config()).camera);

    // A client starts the camera: the server takes capture buffers and hands them on.
    proc.holdDmabuf(300, 43, "videobuf2_vmalloc");
    EXPECT_TRUE(scanProcForMedia(proc.config()).camera);
}

TEST(ProcMediaScannerTest, APoweredDownCameraIsNotCapturingWhateverItsHolderMaps) {
    FakeProc proc;
    proc.captureWithMmap(230, 9, QStringLiteral("/dev/video0"));
    proc.devicePower(QStringLiteral("video0"), "active");
    EXPECT_TRUE(scanProcForMedia(proc.config()).camera);
    // The fd link and the mapping are still there; the power state alone turns the answer to
    // false.
    proc.devicePower(QStringLiteral("video0"), "suspended");
    EXPECT_FALSE(scanProcForMedia(proc.config()).camera);
}

// A machine without any camera: its processes are not read (a process found holding a device
// that sysfs does not list would only be a stale link). A /sys without classes says nothing.
TEST(ProcMediaScannerTest, NoVideoDeviceInSysfsMeansNoCameraWithoutReadingProcesses) {
    FakeProc proc;
    proc.captureWithMmap(230, 9, QStringLiteral("/dev/video0"));
    EXPECT_TRUE(scanProcForMedia(proc.config()).camera) << "no sysfs classes: every process read";
    // With one class present sysfs counts as readable, so the missing video4linux class now means
    // there is no camera.
    proc.sysDir(QStringLiteral("class/input"));
    EXPECT_FALSE(scanProcForMedia(proc.config()).camera);
    proc.sysDir(QStringLiteral("class/video4linux"));
    EXPECT_FALSE(scanProcForMedia(proc.config()).camera) << "the class is there, no device in it";
    // The device has no runtime_status file here, and a missing power state does not rule out
    // capturing.
    proc.sysDir(QStringLiteral("class/video4linux/video0"));
    EXPECT_TRUE(scanProcForMedia(proc.config()).camera);
}

TEST(ProcMediaScannerTest, DevicePatternsAreInjectable) {
    FakeProc proc;
    proc.captureWithMmap(150, 4, QStringLiteral("/dev/v4l/by-id/usb-cam-video-index0"));
    ProcScanConfig config = proc.config();
    EXPECT_FALSE(scanProcForMedia(config).camera);
    // Added to the default patterns, not in place of them. The tree is unchanged, so the new
    // pattern alone makes the by-id path count.
    config.videoDevicePatterns << QStringLiteral("/dev/v4l/by-id/*");
    EXPECT_TRUE(scanProcForMedia(config).camera);
}

TEST(ProcMediaScannerTest, MicrophoneIsARunningCaptureSubstreamOfAnotherProcess) {
    FakeProc proc;
    // Each of these four entries misses one condition: it is a playback stream, closed, prepared
    // but not running, or owned by process 100.
    proc.captureStatus(QStringLiteral("card0/pcm0p/sub0"), "state: RUNNING\nowner_pid   : 300\n");
    proc.captureStatus(QStringLiteral("card0/pcm0c/sub0"), "closed\n");
    proc.captureStatus(QStringLiteral("card1/pcm0c/sub0"), "state: PREPARED\nowner_pid   : 300\n");
    proc.captureStatus(QStringLiteral("card1/pcm0c/sub1"), "state: RUNNING\nowner_pid   : 100\n");
    EXPECT_EQ(scanProcForMedia(proc.config()), ProcMediaScan{}) << "playback, idle and our own";

    // Meets all conditions at once: a capture stream, RUNNING, owned by process 300. The
    // trigger_time line after the owner must not disturb the parsing.
    proc.captureStatus(QStringLiteral("card1/pcm2c/sub0"),
                       "state: RUNNING\nowner_pid   : 300\ntrigger_time: 1.2\n");
    EXPECT_EQ(scanProcForMedia(proc.config()), (ProcMediaScan{false, true}));
}

TEST(ProcMediaScannerTest, AMissingTreeFindsNothing) {
    ProcScanConfig config;
    config.procRoot = QStringLiteral("/nonexistent-proc-root");
    EXPECT_EQ(scanProcForMedia(config), ProcMediaScan{});
}

TEST(LinuxHostTest, MeetingHandlerAnswersOnTheUiThreadWithBothKeys) {
    FakeProc proc;
    proc.captureWithMmap(230, 9, QStringLiteral("/dev/video0"));
    MethodChannelRegistry host;
    registerMeetingHandler(host, proc.config());
    MethodChannel channel(host, QStringLiteral("kibu/meeting"));
    QThread* answeredOn = nullptr;
    // The lambda captures by reference and is a temporary, which lives until the end of this full
    // expression. awaitSync finishes the coroutine within it, so the captures stay valid across
    // the co_await.
    const QVariant reply = awaitSync([&]() -> QCoro::Task<QVariant> {
        QVariant r = co_await channel.invokeMethod(QStringLiteral("getMediaActivity"));
        answeredOn = QThread::currentThread();
        co_return r;
    }());
    EXPECT_EQ(answeredOn, QCoreApplication::instance()->thread());
    // A microphone that is not in use is reported as false, not left out of the map.
    EXPECT_EQ(reply, QVariant(QVariantMap{{"camera", true}, {"microphone", false}}));
    EXPECT_THROW(awaitSync(channel.invokeMethod(QStringLiteral("somethingElse"))),
                 NoHandlerError);
}

TEST(LinuxHostTest, ChimeWithoutTheSoundFileAnswersFalse) {
    MethodChannelRegistry host;
    registerSystemHandler(host, QStringLiteral(":/no/such/chime.wav"));
    MethodChannel channel(host, QStringLiteral("kibu/system"));
    // A missing file is an ordinary answer for the caller, not an exception as for an unknown
    // method.
    EXPECT_EQ(awaitSync(channel.invokeMethod(QStringLiteral("playChime"))), QVariant(false));
}

} // namespace
} // namespace kibu

namespace kibu {
namespace {

// A stand-in for pactl that prints the given tables.
QString fakePactl(const QTemporaryDir& dir, const QByteArray& sources, const QByteArray& outputs) {
    const QString path = dir.filePath(QStringLiteral("pactl"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The script picks its table by the third argument and fails for any other. The tables sit in
    // single quotes as printf's format, so they must hold no quote or percent sign; a \\t in the
    // test source reaches the script as \t, and printf turns it into a tab.
    file.write("#!/bin/sh\ncase \"$3\" in\n  sources) printf '" + sources + "' ;;\n"
               "  source-outputs) printf '" + outputs + "' ;;\n  *) exit 1 ;;\nesac\n");
    // Closing writes out the buffered text and is needed before the script runs: Linux refuses to
    // execute a file that is still open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

TEST(PulseCaptureTest, ARecordingFromARealSourceIsTheMicrophone) {
    QTemporaryDir dir;
    // The first column is the source's index, and the second column of a recording row refers to
    // it. Row 7 records from 50, an output's monitor, and gives false; row 8 records from 51, a
    // Bluetooth input, and gives true.
    const QByteArray sources = "50\\talsa_output.pci.monitor\\tPipeWire\\ts16le\\tIDLE\\n"
                               "51\\tbluez_input.00_11_22\\tPipeWire\\ts16le\\tRUNNING\\n";
    EXPECT_FALSE(pulseCaptureActive(fakePactl(dir, sources, ""))) << "nobody records";
    // Each call overwrites the same script, so a table holds only until the next fakePactl call in
    // that directory.
    EXPECT_FALSE(pulseCaptureActive(fakePactl(dir, sources, "7\\t50\\t12\\tPipeWire\\tf32le\\n")))
        << "a level meter on an output's monitor is not a call";
    EXPECT_TRUE(pulseCaptureActive(fakePactl(dir, sources, "8\\t51\\t12\\tPipeWire\\tf32le\\n")));
    EXPECT_FALSE(pulseCaptureActive(QString())) << "no pactl";
    EXPECT_FALSE(pulseCaptureActive(dir.filePath(QStringLiteral("missing"))));
}

TEST(PulseCaptureTest, MeetingHandlerAsksTheSoundServerWhenAlsaSeesNothing) {
    FakeProc proc;
    QTemporaryDir dir;
    MethodChannelRegistry host;
    // The process tree is empty, so the microphone can come only from the script: recording 1
    // reads source 3, named "mic", which is not a monitor.
    registerMeetingHandler(host, proc.config(),
                           fakePactl(dir, "3\\tmic\\tx\\ty\\tRUNNING\\n", "1\\t3\\t9\\tx\\ty\\n"));
    const QVariant reply = awaitSync(
        MethodChannel(host, QStringLiteral("kibu/meeting")).invokeMethod(QStringLiteral("getMediaActivity")));
    EXPECT_EQ(reply, QVariant(QVariantMap{{"camera", false}, {"microphone", true}}));
}

} // namespace
} // namespace kibu
