#pragma once

#include <QString>

#include <array>
#include <chrono>

namespace kibu {

// The tray icon's animations; each frame is one multi-size icon file.
enum class TrayAnimation { base, typing, stretch, sleeping };

struct TrayInfo {
    TrayAnimation value;
    const char* stem; // equal to the value's name
    int frames;
    int fps; // 0: still
};

inline constexpr std::array<TrayInfo, 4> kTrayAnimations{{
    {TrayAnimation::base, "base", 1, 0},
    {TrayAnimation::typing, "typing", 2, 4},
    {TrayAnimation::stretch, "stretch", 2, 3},
    {TrayAnimation::sleeping, "sleeping", 2, 1},
}};

const TrayInfo& trayInfo(TrayAnimation animation);
QString toName(TrayAnimation animation);

// The sizes every tray icon file holds, in pixels.
inline constexpr std::array<int, 5> kTrayIconSizes{16, 20, 24, 32, 48};

// "<stem>_<n + 1>.ico" for the frame index n counted from 0.
QString trayFrameFileName(TrayAnimation animation, int n);
// "assets/tray/" + the file name.
QString trayFrame(TrayAnimation animation, int n);
// 1000 / fps with the remainder dropped; zero for a still icon.
std::chrono::milliseconds trayFramePeriod(TrayAnimation animation);

} // namespace kibu
