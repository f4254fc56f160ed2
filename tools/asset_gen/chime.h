#pragma once

#include <QByteArray>

namespace kibu::art {

// A soft two-note chime as a 16-bit mono WAV file, the same bytes on every run.
QByteArray chimeWav();

} // namespace kibu::art
