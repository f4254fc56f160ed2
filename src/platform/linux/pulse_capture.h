#pragma once

#include <QString>

namespace kibu {

// Whether a PulseAudio or PipeWire client is recording from a real source (not a ".monitor"
// of an output), asked through `pactl`. Catches microphones that ALSA does not list, such as
// Bluetooth headsets. False when pactl is missing, fails or takes longer than a second.
// Blocking; run it on a worker thread.
bool pulseCaptureActive(const QString& pactlPath);

} // namespace kibu
