#include "platform/linux/proc_media_scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kibu {
namespace {

// Closes a directory stream when it goes out of scope.
struct Dir {
    DIR* handle;
    explicit Dir(DIR* d) : handle(d) {}
    ~Dir() {
        if (handle)
            closedir(handle);
    }
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;
};

bool isNumber(const char* name) {
    if (!*name)
        return false;
    for (const char* c = name; *c; ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    }
    return true;
}

bool matchesAny(const char* target, const std::vector<std::string>& patterns) {
    for (const auto& pattern : patterns) {
        if (fnmatch(pattern.c_str(), target, FNM_PATHNAME) == 0)
            return true;
    }
    return false;
}

std::string readSmallFile(const std::string& path);
std::string statusField(const std::string& status, const char* key);

// What one process holds: the video devices it has open, and its dma-buf descriptors.
struct Holdings {
    std::vector<std::string> videoDevices;
    std::vector<std::string> dmabufFds;
};

Holdings holdingsOf(int procFd, const std::string& pid, const std::vector<std::string>& patterns) {
    Holdings held;
    const int dirFd = openat(procFd, (pid + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return held; // gone, or not ours to read
    Dir dir(fdopendir(dirFd));
    if (!dir.handle) {
        close(dirFd);
        return held;
    }
    char target[4096];
    while (const dirent* entry = readdir(dir.handle)) {
        if (entry->d_name[0] == '.')
            continue;
        const ssize_t n = readlinkat(dirFd, entry->d_name, target, sizeof target - 1);
        if (n <= 0)
            continue;
        target[n] = '\0';
        if (std::strncmp(target, "/dmabuf:", 8) == 0 ||
            std::strncmp(target, "anon_inode:dmabuf", 17) == 0)
            held.dmabufFds.push_back(entry->d_name);
        // Sockets, pipes and anonymous inodes cannot be devices.
        else if (target[0] == '/' && matchesAny(target, patterns))
            held.videoDevices.push_back(target);
    }
    return held;
}

// False only when the system says the device is powered down: then it cannot be capturing.
bool mayBeAwake(const std::string& sysRoot, const std::string& device) {
    const std::string name = device.substr(device.rfind('/') + 1);
    const std::string base = sysRoot + "/class/video4linux/" + name + "/device";
    // The device's own state (a USB interface) and its parent's (the USB device).
    for (const char* status : {"/power/runtime_status", "/../power/runtime_status"}) {
        std::string text = readSmallFile(base + status);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if (text == "suspended")
            return false;
    }
    return true;
}

// Whether the process maps one of the devices: capture buffers taken with mmap.
bool mapsAny(const std::string& procRoot, const std::string& pid,
             const std::vector<std::string>& devices) {
    FILE* maps = std::fopen((procRoot + "/" + pid + "/maps").c_str(), "re");
    if (!maps)
        return false;
    char* line = nullptr;
    std::size_t capacity = 0;
    bool found = false;
    ssize_t n;
    while (!found && (n = getline(&line, &capacity, maps)) > 0) {
        std::string_view text(line, std::size_t(n));
        while (!text.empty() && text.back() == '\n')
            text.remove_suffix(1);
        for (const auto& device : devices) {
            // The path is the last field of the line.
            if (text.size() > device.size() && text.ends_with(device) &&
                text[text.size() - device.size() - 1] == ' ') {
                found = true;
                break;
            }
        }
    }
    std::free(line);
    std::fclose(maps);
    return found;
}

// Whether one of the dma-bufs was exported by the video buffer layer: capture buffers handed on
// (how PipeWire passes camera frames to its clients).
bool holdsVideoBuffers(const std::string& procRoot, const std::string& pid,
                       const std::vector<std::string>& dmabufFds) {
    for (const auto& fd : dmabufFds) {
        const std::string info = readSmallFile(procRoot + "/" + pid + "/fdinfo/" + fd);
        if (statusField(info, "exp_name").starts_with("videobuf2"))
            return true;
    }
    return false;
}

// False only when sysfs is there and lists no video device at all: then no process can hold
// one, and the walk through every descriptor of every process can be skipped.
bool mayHaveVideoDevices(const std::string& sysRoot) {
    Dir classes(opendir((sysRoot + "/class").c_str()));
    if (!classes.handle)
        return true; // no sysfs to ask
    Dir devices(opendir((sysRoot + "/class/video4linux").c_str()));
    if (!devices.handle)
        return false;
    while (const dirent* entry = readdir(devices.handle)) {
        if (entry->d_name[0] != '.')
            return true;
    }
    return false;
}

bool cameraInUse(const ProcScanConfig& config, const std::vector<std::string>& patterns) {
    const std::string root = config.procRoot.toStdString();
    const std::string sysRoot = config.sysRoot.toStdString();
    if (!mayHaveVideoDevices(sysRoot))
        return false;
    const int procFd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (procFd < 0)
        return false;
    Dir proc(fdopendir(procFd));
    if (!proc.handle) {
        close(procFd);
        return false;
    }
    const std::string self = std::to_string(config.selfPid);
    while (const dirent* entry = readdir(proc.handle)) {
        if (!isNumber(entry->d_name) || self == entry->d_name)
            continue;
        const std::string pid = entry->d_name;
        Holdings held = holdingsOf(procFd, pid, patterns);
        std::erase_if(held.videoDevices,
                      [&](const std::string& device) { return !mayBeAwake(sysRoot, device); });
        if (held.videoDevices.empty())
            continue;
        if (mapsAny(root, pid, held.videoDevices) || holdsVideoBuffers(root, pid, held.dmabufFds))
            return true;
    }
    return false;
}

std::string readSmallFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text(1024, '\0');
    const ssize_t n = read(fd, text.data(), text.size());
    close(fd);
    text.resize(n > 0 ? std::size_t(n) : 0);
    return text;
}

// Every name in `dir` that matches `pattern`.
std::vector<std::string> childrenMatching(const std::string& dir, const char* pattern) {
    std::vector<std::string> found;
    Dir d(opendir(dir.c_str()));
    if (!d.handle)
        return found;
    while (const dirent* entry = readdir(d.handle)) {
        if (fnmatch(pattern, entry->d_name, 0) == 0)
            found.push_back(dir + "/" + entry->d_name);
    }
    return found;
}

// The value of "key : value" in an ALSA status file, or empty.
std::string statusField(const std::string& status, const char* key) {
    std::size_t line = 0;
    while (line < status.size()) {
        std::size_t end = status.find('\n', line);
        if (end == std::string::npos)
            end = status.size();
        const std::string text = status.substr(line, end - line);
        const std::size_t colon = text.find(':');
        if (colon != std::string::npos) {
            std::string name = text.substr(0, colon);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
                name.pop_back();
            if (name == key) {
                std::size_t start = colon + 1;
                while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
                    ++start;
                return text.substr(start);
            }
        }
        line = end + 1;
    }
    return {};
}

bool microphoneInUse(const ProcScanConfig& config) {
    const std::string asound = config.procRoot.toStdString() + "/asound";
    for (const auto& card : childrenMatching(asound, "card[0-9]*")) {
        for (const auto& pcm : childrenMatching(card, "pcm*c")) {
            for (const auto& sub : childrenMatching(pcm, "sub*")) {
                const std::string status = readSmallFile(sub + "/status");
                if (statusField(status, "state") != "RUNNING")
                    continue;
                if (statusField(status, "owner_pid") == std::to_string(config.selfPid))
                    continue;
                return true;
            }
        }
    }
    return false;
}

} // namespace

ProcMediaScan scanProcForMedia(const ProcScanConfig& config) {
    std::vector<std::string> patterns;
    for (const QString& pattern : config.videoDevicePatterns)
        patterns.push_back(pattern.toStdString());
    return {cameraInUse(config, patterns), microphoneInUse(config)};
}

} // namespace kibu
