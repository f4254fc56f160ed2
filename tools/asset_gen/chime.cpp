#include "chime.h"

#include <QtEndian>

#include <algorithm>

#include <cmath>
#include <numbers>
#include <vector>

namespace kibu::art {
namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 1.6;

struct Note {
    double start;  // seconds
    double freq;   // Hz
    double gain;   // peak, of full scale
};

// A bell-like tone: the fundamental with two soft overtones, a quick rise and a long fall.
double tone(const Note& n, double t) {
    const double u = t - n.start;
    if (u < 0)
        return 0;
    const double attack = std::min(1.0, u / 0.012);
    const double decay = std::exp(-u / 0.42);
    const double w = 2 * std::numbers::pi * n.freq * u;
    return n.gain * attack * decay *
           (std::sin(w) + 0.28 * std::sin(2 * w) * std::exp(-u / 0.15) + 0.1 * std::sin(3 * w));
}

void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray chimeWav() {
    // G5 then C6: a rising fourth, quiet enough not to startle.
    const Note notes[] = {{0.0, 783.99, 0.22}, {0.16, 1046.50, 0.2}};
    const int count = int(kRate * kSeconds);
    std::vector<qint16> samples(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Note& n : notes)
            v += tone(n, t);
        // Fade the tail to silence so the file ends without a click.
        const double tail = (kSeconds - t) / 0.1;
        if (tail < 1)
            v *= tail;
        samples[i] = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    QByteArray out;
    const quint32 dataBytes = quint32(count * 2);
    out.append("RIFF");
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (qint16 s : samples)
        put16(out, quint16(s));
    return out;
}

} // namespace kibu::art
